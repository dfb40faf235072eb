/*
 * Boots the game and follows what it asks for: the client's version first, then the package's
 * version and its manifest. A start ends at the login screen, at an offer to update the client, or
 * stuck on the loading screen when something is refused. The recorded requests show how far it
 * came. The update tests script the version answer and a host, and the last one serves a real
 * package from the local server, once intact and then with one thing wrong at a time.
 */
#include "core/Startup.h"
#include "engine/data/Files.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Stage.h"
#include "tour/Tours.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* VersionPath = "/app/getVersion";
constexpr const char* PackageVersionPath = "/quessel/talmor/Android/DefaultPackage.version";

void Boot(Game& game) {
    Scenes::Load(BootScene);
    // With scripted answers, half a second is enough for the version's answer to be dealt with.
    game.Advance(0.5);
}

fs::path ApkFile() {
    return Application::DataFolder() / "new_version.apk";
}

std::string DownloadPage() {
    return BuildSettings::Current().downloadPage + "/#/download?inviteCode=";
}

TEST(BootTour, FromTheFirstStartToTheAnnouncementsAndASecondStart) {
    LocalServer server;
    const TempFolder data;
    // Both starts share these options and so the data folder, which outlives them. The inner block
    // ends the first game before the second begins.
    const Game::Options options{.server = &server, .dataFolder = data.Path()};
    {
        Game game(options);
        BootToLogin(game);
        EXPECT_THAT(game.wire.Bodies(VersionPath), ElementsAre("type=Android"));
        EXPECT_THAT(game.log, Contains("下载成功进入游戏成功"));
        LogInByTaps(game);
        QuietHome(game);
        TourAnnouncements(game, server);
    }
    Game game(options);
    BootToLogin(game);
    // The second start asks for no manifest and no package files, since the stored package still
    // has the hosted version. The tick below was stored by the first start's login.
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath, PackageVersionPath, "/mp/baseConfig/getNoticePageList"));
    EXPECT_TRUE(game.IsShown("chooseImg"));
}

TEST(Boot, TheDevelopmentEntryOpensItsPanelLoggedIn) {
    LocalServer server;
    Game game(server);
    game.ExpectError("Another instance"); // of the loading mask, since the game is prepared a second time
    PrepareGame(BuildSettings::Current(), "DropRecordPanel");
    Scenes::Load(GameScene);
    game.Advance(1);
    EXPECT_EQ(game.Count("DropRecordPanel/rowTemplate"), 10);
}

TEST(Boot, StaysWithAPackageThatAnotherKeySigned) {
    LocalServer server;
    Game game({.server = &server, .changeSettings = [](BuildSettings& settings) {
                   settings.assetPublicKey = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
               }});
    game.ExpectError("signature is wrong");
    Boot(game);
    game.Advance(2);
    EXPECT_TRUE(game.IsShown("LoadingPanel"));
    // The manifest is the last thing asked for: its signature is checked before any file it lists
    // is fetched.
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath, PackageVersionPath, HasSubstr(".manifest")));
}

TEST(Boot, StaysWhenTheVersionIsRefused) {
    Game game;
    game.wire.Refuse(VersionPath, "维护中");
    Boot(game);
    EXPECT_THAT(game.TakeToasts(), ElementsAre("维护中"));
    EXPECT_FALSE(game.IsShown("updatePage"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath));
}

TEST(Boot, WaitsForANetworkAndThenAsksOnce) {
    Game game({.changeSettings = [](BuildSettings& settings) { settings.assetPublicKey = "00"; }});
    game.wire.Answer(VersionPath, {{"version", BuildSettings::ApplicationVersion()}});
    game.device.reachability = Reachability::None;
    Boot(game);
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath));

    // The version was asked for without a network, but the package waits for one. Mobile data
    // starts that request; losing the network and finding another must not repeat it.
    for (const auto network : {Reachability::MobileData, Reachability::None, Reachability::LocalNetwork}) {
        game.device.reachability = network;
        game.Settle();
        EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath, PackageVersionPath));
    }
}

struct ClientUpdate : testing::Test {
    /// An older version counts as another one too.
    void Offer(const std::string& type, const std::string& url = "https://files.invalid/new.apk") {
        // As text 1.0.10 sorts before 1.0.9, as a version after it. Either way the two differ, and
        // that alone brings the offer.
        StoredSettings::SetString("version", "1.0.10");
        game.wire.Answer(VersionPath, {{"type", type}, {"version", "1.0.9"}, {"downUrl", url}, {"content", "新地图"}});
        Boot(game);
    }

    void Accept() {
        game.Tap("enterBtn");
        game.Settle();
        EXPECT_FALSE(game.IsShown("updatePage"));
    }

    Game game{{.scriptedHost = true}};
};

TEST_F(ClientUpdate, ClosingTheOfferQuits) {
    Offer("Android");
    EXPECT_EQ(game.TextOf("versionText"), "1.0.9");
    EXPECT_EQ(game.TextOf("updatePage/contentText"), "新地图");
    game.Tap("closeBtn");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ClientUpdate, AnotherPlatformGetsTheDownloadPage) {
    Offer("Ios");
    Accept();
    EXPECT_THAT(game.device.openedUrls, ElementsAre(DownloadPage()));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath));
}

TEST_F(ClientUpdate, IsFetchedFromTheWebOnly) {
    game.ExpectError("Error downloading APK: ");
    // The address must be turned down before anything is read, so no request follows and no file
    // is left.
    Offer("Android", "file:///etc/passwd");
    Accept();
    EXPECT_THAT(game.wire.Paths(), ElementsAre(VersionPath));
    EXPECT_FALSE(exists(ApkFile()));
}

TEST_F(ClientUpdate, AnInstallersRefusalKeepsTheStoredVersion) {
    game.host.installerAccepts = false;
    game.wire.Respond("/new.apk", {200, "bytes"});
    Offer("Android");
    Accept();
    EXPECT_THAT(game.host.calls, ElementsAre("install new_version.apk"));
    EXPECT_THAT(game.device.openedUrls, ElementsAre(DownloadPage()));
    // The version is not stored when the installer declines, so it still differs from the offered
    // 1.0.9. The player gets the download page instead.
    EXPECT_EQ(StoredSettings::GetString("version"), "1.0.10");
}

TEST(ApkCheck, PassesOnlyAnIntactPackageWithTheClientsCertificate) {
    constexpr const char* apkPath = "/download/ombrel.apk";
    LocalServer server({"--client-version", "2.0.0"});
    const std::string apk = server.Send(apkPath, {}, "").body;
    std::string altered = apk;
    // One flipped bit keeps the length, so only a check of the content can notice it.
    altered.at(40) ^= 1;

    struct Case {
        const char* name;
        std::string served;
        std::function<void(BuildSettings&)> changeSettings;
        bool isInstalled = false;
    };
    // Where no settings are changed the function stays empty, and isInstalled is false unless a
    // case says otherwise.
    const Case cases[] = {
        {"own", apk, {}, true},
        {"altered", altered},
        {"another signer", apk, [](BuildSettings& settings) { settings.apkCertificateDigest.assign(64, '0'); }},
        {"no host", apk, [](BuildSettings& settings) { settings.simulateHost = false; }},
    };
    for (const auto& [name, served, changeSettings, isInstalled] : cases) {
        SCOPED_TRACE(name);
        Game game({.server = &server, .changeSettings = changeSettings});
        game.wire.Respond(apkPath, {200, served});
        Boot(game);
        if (isInstalled)
            game.Photograph("LoadingPanel-update");
        game.Tap("enterBtn");
        // A start ends in one of two ways, by opening the download page or by storing the new
        // version. Waiting for either keeps a failed case from hanging.
        game.AwaitOutside([&] {
            game.Frame(0);
            return !game.device.openedUrls.empty() || StoredSettings::GetString("version") == "2.0.0";
        });
        // A package that fails its check must not stay on the disk, so the file is either whole or
        // absent.
        EXPECT_EQ(ReadFile(ApkFile()), isInstalled ? std::optional(apk) : std::nullopt);
        EXPECT_EQ(game.device.openedUrls, isInstalled ? std::vector<std::string>() : std::vector{DownloadPage()});
    }
}

} // namespace
