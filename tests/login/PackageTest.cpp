/*
 * Builds a small signed package, hosts it on the scripted wire and lets the game fetch, check,
 * store and load it. Publish changes what is hosted, Restart begins a new game with the same data
 * folder, and Update runs the download and tells whether the package became ready. The tests
 * damage the cache or the hosted files between these steps. They then look at which files were
 * asked for, which errors were logged and what a template's key leads to.
 */
#include "command/AssetCommands.h"
#include "engine/data/Files.h"
#include "harness/Game.h"
#include "pack/Packer.h"
#include "ui/login/dealPanel.h"

namespace {

namespace fs = std::filesystem;

const std::string HostPath = "/quessel/talmor/Android/";
const std::string VersionName = "DefaultPackage.version";

/// Whether the package's first step after setting up fails.
Task AskVersion(AssetPackage& package, bool& hasFailed) {
    // Caught here, since the test that started the coroutine would not see the exception. The flag
    // is a reference and must outlive the task.
    try {
        std::string version;
        co_await package.RequestVersion(1, version);
    } catch (const PackageError&) {
        hasFailed = true;
    }
}

std::string PathOfContent(const std::string& content) {
    // The hosted name follows from the content's hash, so changed content gets a new path and
    // unchanged content keeps its old one.
    return HostPath + PackageFile{.sha256 = Sha256(content)}.HostedName();
}

/// A small package on a scripted host, and a client that keeps its data from one start to the next.
struct Package : testing::Test {
    Package() { Publish({{"templates/a/One.qml", "one"}, {"sounds/two.ogg", "second"}}); }

    void Publish(const std::map<std::string, std::string>& files) {
        for (const auto& [path, content] : files)
            ASSERT_TRUE(WriteFile(source.Path() / path, content));
        // Files published earlier stay in the source folder, so this is always the whole package.
        // Publish({}) adds nothing but replaces hosted, which undoes any tampering.
        hosted = Pack::BuildPackage(source.Path(), key);
    }

    void Restart() {
        // The old game must end before the next one starts. The data folder stays, and with it the
        // cache. The wire gets hosted as it is at this moment, so a test tampers first and
        // restarts afterwards.
        game.reset();
        game.emplace(Game::Options{.dataFolder = data.Path(), .changeSettings = [this](BuildSettings& settings) {
                                       settings.assetPublicKey = key.PublicKey();
                                   }});
        for (const auto& [name, bytes] : hosted)
            game->wire.Respond(HostPath + name, {200, bytes});
    }

    /// True when the package has become ready.
    bool Update(PackagePlayMode mode = PackagePlayMode::Host) {
        // Ends the subscription with this call, because the handler writes to a local variable.
        const Scope listening;
        bool isReady = false;
        RegisterEvent<StartGamesEvent>(listening.Current(), [&] { isReady = true; });
        SendCommand<MyCommandList::CmdStartAssetDownload>(mode, "https://main.invalid", "https://spare.invalid");
        game->Advance(0.5);
        return isReady;
    }

    bool Start(PackagePlayMode mode = PackagePlayMode::Host) {
        Restart();
        return Update(mode);
    }

    [[nodiscard]] std::vector<std::string> FetchedFiles() const {
        auto paths = game->wire.Paths();
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".bin"); });
        return paths;
    }

    static fs::path TemplateFile(const std::string& key = "yoo:One") {
        return ResourceLoader::Load(AssetKind::Template, key).value_or("");
    }

    // Looked up by the current version, so it has to be asked for again after each Publish. It
    // throws once the version entry itself was changed to something else.
    std::string& Manifest() { return hosted.at(PackageManifest::FileName("DefaultPackage", hosted.at(VersionName))); }

    TempFolder source;
    TempFolder data;
    Pack::SigningKey key = Pack::SigningKey::Generate();
    Pack::HostedFiles hosted;
    // Declared last and so destroyed first, while the folder and the key that it uses still exist.
    std::optional<Game> game;
};

TEST_F(Package, IsFetchedOnceAndThenOnlyWhereItChanged) {
    ASSERT_TRUE(Start());
    EXPECT_THAT(FetchedFiles(), SizeIs(2));
    // 3 bytes of "one" and 6 of "second".
    EXPECT_EQ(GetModel<RemoteAssetModule>().CurrentDownloadBytes, 9);
    const fs::path first = TemplateFile();
    EXPECT_EQ(ReadFile(first), "one");

    ASSERT_TRUE(Start(PackagePlayMode::Web));
    // An unchanged version needs neither the manifest nor a file, and the progress stays at 0.
    EXPECT_THAT(game->wire.Paths(), ElementsAre(HostPath + VersionName));
    EXPECT_EQ(GetModel<RemoteAssetModule>().Progress.Value(), 0);

    Publish({{"templates/a/One.qml", "changed"}});
    ASSERT_TRUE(Start());
    EXPECT_THAT(FetchedFiles(), ElementsAre(PathOfContent("changed")));
    EXPECT_EQ(ReadFile(TemplateFile()), "changed");
    EXPECT_EQ(ReadFile(ResourceLoader::Find(AssetKind::Clip, "two").value()), "second");
    // The file of the replaced content is removed once the new version is ready.
    EXPECT_FALSE(exists(first));
}

TEST_F(Package, MendsACacheThatWasTamperedWith) {
    ASSERT_TRUE(Start());
    const fs::path file = TemplateFile();
    const fs::path stray = file.parent_path() / "Label.qml";
    const fs::path manifest = data.Path() / "packages/DefaultPackage/manifests" / hosted.at(VersionName);
    // "0ne" is as long as "one", so a look at the size would not notice it. That the manifest
    // exists is checked before it is overwritten, which proves that the path is the right one.
    ASSERT_TRUE(WriteFile(file, "0ne") && WriteFile(stray, "evil") && exists(manifest) && WriteFile(manifest, "x"));

    ASSERT_TRUE(Start());
    EXPECT_THAT(FetchedFiles(), ElementsAre(PathOfContent("one")));
    EXPECT_EQ(ReadFile(file), "one");
    EXPECT_FALSE(exists(stray));

    ASSERT_TRUE(WriteFile(file, "0ne"));
    Restart();
    // Offline there is no host to fetch the damaged file from, so the start has to fail and offer
    // no template.
    game->ExpectError("damaged");
    EXPECT_FALSE(Update(PackagePlayMode::Offline));
    EXPECT_EQ(TemplateFile(), "");
}

TEST_F(Package, AnUnfinishedVersionLeavesTheLastWholeOneAndIsResumed) {
    ASSERT_TRUE(Start());
    Publish({{"templates/a/One.qml", "new"}, {"sounds/two.ogg", "longer"}});
    Restart();
    game->wire.Hold(PathOfContent("longer"));
    EXPECT_FALSE(Update());
    // Of 9 bytes, the 3 of "new" have come while the 6 of "longer" are held back. Until all are
    // there, no template may be found.
    EXPECT_FLOAT_EQ(GetModel<RemoteAssetModule>().Progress.Value(), 3.0F / 9);
    EXPECT_EQ(TemplateFile(), "");
    Restart();
    game->wire.Respond(PathOfContent("longer"), {200, "forged"});
    game->ExpectError("下载出错：文件名：sounds/two.ogg, 错误信息：");
    game->ExpectError("下载资源失败");
    EXPECT_FALSE(Update());
    // "new" is not among them, so the file that came before the restart was kept. "forged" has the
    // length of "longer", which leaves the hash to give it away.
    EXPECT_EQ(FetchedFiles(), std::vector(4, PathOfContent("longer"))) << "one attempt and three retries";

    ASSERT_TRUE(Start(PackagePlayMode::Offline));
    EXPECT_THAT(game->wire.Sent(), IsEmpty());
    EXPECT_EQ(ReadFile(TemplateFile()), "one");

    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadFile(TemplateFile()), "new");
}

TEST_F(Package, RefusesWhatItCannotTrust) {
    const auto listing = [this](const std::string& path) {
        // Signed with the right key, so that only the path can be the reason for the refusal.
        Manifest() = key.Sign({"DefaultPackage", hosted.at(VersionName), {{path, 3, Sha256("one")}}});
    };
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"signature is wrong", [&] { Manifest().replace(Manifest().find("One"), 3, "Two"); }},
        {"signature is not", [&] { Manifest().clear(); }},
        {"another package or version",
         [&] {
             // The signature is good, but the version inside is not the one that the file's name
             // promises.
             Manifest() = key.Sign({"DefaultPackage", "older"});
         }},
        {"unusable file", [&] { listing("../../../../escaped"); }},
        {"unusable file", [&] { listing(data.Path() / "escaped"); }},
        {"no version", [&] { hosted[VersionName] = "../escaped"; }},
    };
    for (const auto& [error, tamper] : cases) {
        Publish({});
        tamper();
        Restart();
        game->ExpectError(error);
        EXPECT_FALSE(Update()) << error;
        EXPECT_THAT(FetchedFiles(), IsEmpty());
    }
    Publish({});
    // After all the refusals the untouched package still starts, so none of them left anything
    // behind that blocks it.
    EXPECT_TRUE(Start());
}

TEST_F(Package, FallsBackToTheSecondHost) {
    Restart();
    for (const auto& [name, bytes] : hosted) {
        game->wire.AnswerWith(HostPath + name, [bytes](const HttpRequest& request) {
            // Both hosts are asked for the same path, so only the start of the address tells them
            // apart.
            return request.url.starts_with("https://spare.") ? HttpResponse{200, bytes} : HttpResponse{.error = "down"};
        });
    }
    EXPECT_TRUE(Update());
}

TEST_F(Package, AsksForItsPlatformAndStopsWithoutAVersion) {
    for (const auto& [system, path] : {std::pair{OperatingSystem::Android, "/reverse/talmor/Android/" + VersionName},
                                       {OperatingSystem::Ios, "/reverse/talmor/Ios/" + VersionName}}) {
        Restart();
        game->device.system = system;
        game->wire.Respond(path, {.status = 503, .error = "HTTP 503"});
        game->ExpectError("HTTP 503");
        EXPECT_FALSE(Update());
        // Once from each of the two hosts, after which the start gives up. The digits after the
        // question mark are not part of the path.
        EXPECT_THAT(game->wire.Paths(), ElementsAre(path, path));
        EXPECT_THAT(game->wire.Sent().front().url, testing::ContainsRegex(R"(\?[0-9]+$)"));
    }
}

TEST_F(Package, FetchesTenFilesAtOnce) {
    for (int file = 0; file < 12; ++file)
        Publish({{Format("sounds/{0}.ogg", file), Format("clip {0}", file)}});
    // Twelve new files and the first two make 14, and none has an answer now. Only ten of them may
    // be asked for at a time.
    std::erase_if(hosted, [](const auto& file) { return file.first.ends_with(".bin"); });
    EXPECT_FALSE(Start());
    EXPECT_THAT(FetchedFiles(), SizeIs(10));
}

TEST_F(Package, ModesWithoutAHostUseTheBuiltFolder) {
    for (const auto mode : {PackagePlayMode::EditorSimulation, PackagePlayMode::Offline}) {
        ASSERT_TRUE(Start(mode));
        EXPECT_THAT(game->wire.Sent(), IsEmpty());
        EXPECT_TRUE(exists(TemplateFile("yoo:LoginPanel")));
    }
    game->ExpectError("no play mode 4");
    // A value outside the enumeration must end in an error and not pass as one of the modes.
    EXPECT_FALSE(Update(static_cast<PackagePlayMode>(4)));
}

TEST_F(Package, WithNeitherACachedNorABuiltPackageNothingGoesOn) {
    Restart();
    AssetPackage package("Absent");
    for (const auto mode : {PackagePlayMode::EditorSimulation, PackagePlayMode::Offline}) {
        EXPECT_THROW(package.Initialize({.playMode = mode, .shippedFolder = data.Path() / "none"}), PackageError);
        bool hasFailed = false;
        // Declared after the flag, so the task's scope ends before the flag does.
        const Scope asking;
        Clock::Start(asking.Current(), AskVersion(package, hasFailed));
        game->Frame();
        EXPECT_TRUE(hasFailed);
    }
}

TEST_F(Package, LoadsByKeyAndReportsWhatItLacks) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadFile(TemplateFile("yoo://One")), "one");
    EXPECT_EQ(TemplateFile("resources://LoadingPanel").filename(), "LoadingPanel.qml");
    // The two prefixes search separate places: "One" belongs to the package, so the built-in
    // resources must not find it.
    EXPECT_EQ(TemplateFile("resources://One"), "");

    game->ExpectError("dealPanel");
    EXPECT_FALSE(PanelService::Open<dealPanel>(PanelLayer::PopUI));
    EXPECT_FALSE(PanelService::Get<dealPanel>());
    EXPECT_THAT(game->log, Contains(HasSubstr("yoo:dealPanel")));

    // A weak pointer does not keep the handle alive, so it expires only if the release drops the
    // last owner.
    const std::weak_ptr handle = GetModel<RemoteAssetModule>().MassetHandles.at(0);
    SendCommand<MyCommandList::CmdAssetRelease>();
    EXPECT_TRUE(handle.expired());
}

TEST_F(Package, ThatThePackToolBuiltIsAccepted) {
    const TempFolder work;
    const auto pack = [&](const std::string& arguments) {
        const fs::path tool = ResourceLoader::ShareFolder() / "../../bin/ombrel-pack";
        return std::system(
            Format("cd '{0}' && '{1}' {2} >out", work.Path().string(), tool.string(), arguments).c_str());
    };
    ASSERT_EQ(pack("new-key key"), 0);
    // The tool's key replaces the generated one, and Restart hands its public half to the game.
    key = Pack::SigningKey::Load(work.Path() / "key");
    EXPECT_EQ(ReadFile(work.Path() / "out"), key.PublicKey() + '\n');
    EXPECT_NE(pack("new-key key"), 0) << "a key is never replaced";

    ASSERT_EQ(pack(Format("build '{0}' key site", source.Path().string())), 0);
    // From here on, only what the tool wrote is hosted.
    hosted.clear();
    for (const auto& file : fs::directory_iterator(work.Path() / "site"))
        hosted[file.path().filename()] = ReadFile(file).value();
    EXPECT_TRUE(Start());
}

} // namespace
