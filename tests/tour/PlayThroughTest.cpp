#include "core/OmbrelApp.h"
#include "core/assets/RemoteAssetModule.h"
#include "engine/app/Log.h"
#include "engine/data/Files.h"
#include "model/UserInfoModel.h"
#include "tour/Tours.h"

#include <QByteArrayList>

namespace {

using Tour = void (*)(Game&, LocalServer&);

const std::pair<const char*, Tour> EveryTour[] = {
    {"announcements", TourAnnouncements},
    {"home", TourHome},
    {"account", TourAccount},
    {"room games", TourRoomGames},
    {"pool and rankings", TourPoolAndRankings},
    {"market", TourMarket},
    {"rewards", TourRewards},
    {"pets", TourPets},
    {"cultivation", TourCultivation},
    {"social", TourSocial},
};

/// Those that the registry knows and the package has a template for; a test's own have none.
std::vector<std::string> PackagedPanels() {
    std::vector<std::string> names = PanelRegistry::Names();
    std::erase_if(names, [](const std::string& name) {
        return !RemoteAssetModule::DefaultPackage().LoadAsset(AssetKind::Template, name);
    });
    return names;
}

/// A tour ends with none.
std::vector<std::string> ShownPopUps() {
    std::vector<std::string> names;
    for (const PanelInfo& info : UIManager::Instance().Table()) {
        if (info.layer == PanelLayer::PopUI && info.panel->GetView().IsActive())
            names.push_back(info.name);
    }
    return names;
}

/// The default player is verified already, so nothing leads there; the panel takes a second check all the same.
void VerifyAgain(Game& game, LocalServer& server) {
    ASSERT_TRUE(PanelService::Open("realNamePanel", PanelLayer::PopUI));
    game.Settle();
    EnterRealName(game, server);
    EXPECT_FALSE(game.IsShown("realNamePanel"));
    EXPECT_TRUE(game.IsShown("MainPanel"));
}

bool IsPhotographed(const Game& game, const std::string& panel) {
    return std::ranges::any_of(game.photographs,
                               [&](const std::string& name) { return name == panel || name.starts_with(panel + "-"); });
}

/// A toast is on screen only for a moment, so one is called up to be photographed.
void PhotographAToast(Game& game) {
    game.Tap("MainPanel/offLineBtn");
    game.Advance(0.3);
    EXPECT_THAT(game.TakeToasts(), ElementsAre("暂未开放"));
    game.Photograph("AlertPanel");
    game.Advance(2.5);
}

/// Those that no tour has shown and photographed.
void OpenTheRestByName(Game& game) {
    for (const std::string& name : PackagedPanels()) {
        if (game.shownPanels.contains(name) && IsPhotographed(game, name))
            continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(PanelService::Open(name, PanelLayer::PopUI));
        game.Settle();
        game.Photograph(name);
        PanelService::CloseAllPopPanel();
        game.Settle();
    }
}

/// What the client sent that its log must never show: tokens, login and SMS codes, identity-card numbers.
std::set<std::string> SentSecrets(const Game& game) {
    std::set<std::string> secrets{GetModel<UserInfoModel>().SaToken};
    for (const HttpRequest& request : game.wire.Sent()) {
        for (const auto& [header, value] : request.headers) {
            if (header == "saToken")
                secrets.insert(value);
        }
        if (!request.body.starts_with('{'))
            continue;
        const Json body = Json::Parse(request.body);
        for (const char* key : {"code", "openId", "smsCode", "vcode", "idCardNo"})
            secrets.insert(body[key].Text());
    }
    secrets.erase("");
    return secrets;
}

/// The server's private keys: the lines of the TLS key, and the signing key's secret half as it would be printed.
std::set<std::string> ServerKeys(const LocalServer& server) {
    const auto folder = server.SettingsFile().parent_path();
    std::set<std::string> keys;
    for (const QByteArray& line : QByteArray::fromStdString(ReadFile(folder / "tls.key").value()).split('\n')) {
        if (!line.isEmpty() && !line.startsWith("-----"))
            keys.insert(line.toStdString());
    }
    const QByteArray signing = QByteArray::fromStdString(ReadFile(folder / "signing.key").value()).left(32);
    keys.insert(signing.toHex().toStdString());
    keys.insert(signing.toHex().toUpper().toStdString());
    keys.insert(signing.toBase64().toStdString());
    return keys;
}

/// One game against one server, from the first start to every panel there is, and a log that keeps every secret.
TEST(PlayThrough, OpensEveryPanelAndLogsNoSecret) {
    std::vector<std::string> log;
    std::vector<std::string> warnings;
    Scope listening;
    Log::Written().Subscribe(listening.Current(), [&](Log::Level level, const std::string& line) {
        log.push_back(line);
        if (level == Log::Level::Warning)
            warnings.push_back(line);
    });
    LocalServer server;
    std::set<std::string> secrets = ServerKeys(server);
    {
        Game game(server);
        BootToLogin(game);
        LogInByTaps(game);
        QuietHome(game);
        for (const auto& [name, tour] : EveryTour) {
            SCOPED_TRACE(name);
            tour(game, server);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
            EXPECT_TRUE(game.IsShown("MainPanel"));
            EXPECT_THAT(ShownPopUps(), IsEmpty());
        }
        VerifyAgain(game, server);
        PhotographAToast(game);
        OpenTheRestByName(game);

        for (const std::string& name : PackagedPanels())
            EXPECT_TRUE(game.shownPanels.contains(name) && IsPhotographed(game, name)) << name;
        EXPECT_GE(game.shownPanels.size(), 80);
        const std::set<std::string> sent = SentSecrets(game);
        // A token, the login's code, two SMS codes and the card's number at the least.
        EXPECT_GE(sent.size(), 5);
        EXPECT_THAT(sent, Contains("simulated-authorisation"));
        EXPECT_THAT(sent, Contains(IdCardNumber));
        secrets.insert(sent.begin(), sent.end());
    }
    listening.End();
    // Such as a picture that the game does without.
    EXPECT_THAT(warnings, IsEmpty());

    for (const std::string& secret : secrets) {
        std::vector<std::string> leaks;
        std::ranges::copy_if(log, std::back_inserter(leaks),
                             [&](const auto& line) { return line.find(secret) != line.npos; });
        EXPECT_THAT(leaks, IsEmpty()) << "These lines show the secret " << secret;
    }
}

} // namespace
