/*
 * Gives the game broken answers over its two channels, HTTP replies and socket pushes, and checks
 * that its screens survive. The HTTP test runs once per entry of Answers, opening the registered
 * panels one by one against the same body, then puts the normal server back and logs in. The push
 * test starts from an open home screen and delivers messages to it one after another.
 */
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "home/Home.h"
#include "tour/Tours.h"

#include "engine/panel/PanelBase.h"
#include "model/UserInfoModel.h"

namespace {

/// Answers that a broken or hostile game server might give, to every request alike.
const std::vector<std::pair<std::string, std::string>> Answers{
    {"NullData", R"({"code":200,"isSuccess":true,"data":null})"},
    {"EmptyObject", R"({"code":200,"isSuccess":true,"data":{}})"},
    {"EmptyList", R"({"code":200,"isSuccess":true,"data":[]})"},
    {"WrongTypes",
     R"({"code":"x","isSuccess":true,"data":{"records":"x","current":[],"total":{},"id":"x","num":"many","type":7,"status":[1]}})"},
    {"ExtremeNumbers",
     R"({"code":200,"isSuccess":true,"data":{"current":1,"pages":2147483647,"total":9223372036854775807,"records":[{"id":-9223372036854775808,"num":-2147483649,"price":1e308,"gemstone":-1e308,"beans":99999999999999999999999,"type":"-1","status":"9","level":2147483647,"times":0}],"num":-1,"gameLevel":2147483647,"gameExp":-5,"gameNextExp":0,"strength":-1}})"},
    {"HugeList", ""}, // made below
    {"MarkupText",
     R"({"code":200,"isSuccess":true,"data":{"records":[{"title":"<img src=\"https://x.invalid/a.png\"><color=red><size=900>仙</size></color>","nickName":"<a href=\"x\">仙</a><b><i>","content":"<size=-1>\n\t%s{0}{1}"}],"nickName":"<img src=x>","title":"<size=99999>仙"}})"},
    {"CutOff", R"({"code":200,"isSuccess":true,"data":{"records":[{"title":"仙)"},
    {"NotJson", "<html>502 Bad Gateway</html>"},
};

// Row 0 gets no leading comma and later rows do, so the text stays valid JSON. Doubled braces come
// out of Format as single ones. With 2000 titles of 200 characters the body exceeds 400,000
// characters.
std::string HugeList() {
    std::string rows;
    for (int row = 0; row < 2000; ++row)
        rows += Format(R"({0}{{"id":{1},"title":"{2}","num":{1},"type":"2","status":"0"}})", row ? "," : "", row,
                       std::string(200, 'x'));
    return Format(R"({{"code":200,"isSuccess":true,"data":{{"current":1,"total":2000,"records":[{0}]}}}})", rows);
}

struct HostileServer : testing::TestWithParam<std::pair<std::string, std::string>> {};

/// Every panel opens, lives a while and closes again, whatever the server says to it. Then the server mends, and the
/// player logs in and plays on.
TEST_P(HostileServer, CrashesNoPanel) {
    LocalServer server;
    Game game(server);
    game.AllowError("");
    const std::string body = GetParam().second.empty() ? HugeList() : GetParam().second;
    // The lambda ignores the request and holds body by reference, so it has to be removed before
    // body goes out of scope. The empty handler set further down does that.
    game.wire.AnswerOthersWith([&](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; });
    game.SignIn();
    int opened = 0;
    for (const std::string& name : PanelRegistry::Names()) {
        SCOPED_TRACE(name);
        // Adds 1 when a panel opened and 0 when it did not. A single refusal is no failure here;
        // only the total is checked, after the loop.
        opened += PanelService::Open(name, PanelLayer::PopUI) != nullptr;
        // Gives the panel time to receive the bad answer and act on it while open. Closing at once
        // would test little more than opening.
        game.Advance(1.5);
        PanelService::CloseAllPanel();
        game.Frame();
    }
    game.TakeToasts();
    // All but the tests' own panels, which have no template in the package.
    EXPECT_GE(opened, 80);

    game.wire.AnswerOthersWith({});
    GoHome(game);
    EXPECT_TRUE(game.IsShown("MainPanel"));
    EXPECT_TRUE(game.IsShown("NavigationPanel"));
    EXPECT_FALSE(GetModel<UserInfoModel>().SaToken.empty());
    // The expected level is asked of the server itself, so the check shows that real data reached
    // the screen after the bad answers, without a number fixed in the test.
    const int level = server.Get("/mp/tMember/info")["data"]["gameLevel"].As<int>();
    EXPECT_THAT(game.TextOf("MainPanel/levelText"), HasSubstr(std::to_string(level)));
}

/// The battle's pushes reach the home screen and the navigation bar directly, so they are tried there.
TEST(HostilePushes, CrashNoScreen) {
    Game game;
    game.AllowError("");
    OpenScriptedHome(game);
    ASSERT_TRUE(game.sockets.IsHeld());
    std::string drops = "[";
    // The type runs from -1 to 5 and starts over: drop 0 gives -1, drop 6 gives 5, drop 7 gives -1
    // again. So the 500 entries include a negative type, and each has the negative count -1.
    for (int drop = 0; drop < 500; ++drop)
        drops += Format(R"({0}{{"type":"{1}","configId":{2},"num":-1}})", drop ? "," : "", drop % 7 - 1, drop);
    drops += "]";
    const std::vector<std::string> data{
        "null",
        "{}",
        "[]",
        "-7",
        R"("x")",
        drops,
        R"({"skillId":2147483648,"gameLevel":-1,"gameExp":1e308,"gameNextExp":0,"strength":-5,"strengthMax":0,"spiPower":"x","beans":99999999999999999999,"gemstone":-1,"offlineIncome":[],"isAuto":7})",
        R"({"nickName":"<img src=x><size=900>仙","title":"<color=red>","type":{},"configId":"x"})"};
    // Pairs 7 codes with 8 payloads, 56 messages in all. Each gets 0.3 seconds, so that what it
    // sets off can run before the next one arrives.
    for (const int code : {101, 103, 104, 105, -10, 0, 999}) {
        for (const std::string& one : data) {
            game.sockets.Deliver(Format(R"({{"code":{0},"data":{1}}})", code, one));
            game.Advance(0.3);
        }
    }
    // Above, the envelope was sound and only its data was odd. Here the envelope itself is empty,
    // cut off, of the wrong type or nested without end. They are delivered back to back, and the
    // Advance that follows runs whatever they started.
    for (const char* text : {"", "null", "{", R"({"code":)", R"({"code":"101"})", R"({"code":101,"isSuccess":"x"})",
                             "[[[[[[[[[[[[[[[[[[[[[[[[[["})
        game.sockets.Deliver(text);
    game.Advance(5);
    EXPECT_TRUE(game.IsShown("MainPanel"));
    EXPECT_TRUE(game.IsShown("NavigationPanel"));
}

// The first of each pair becomes the test's name suffix, so a new entry in Answers needs a unique
// name made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Answers, HostileServer, testing::ValuesIn(Answers),
                         [](const auto& info) { return info.param.first; });

} // namespace
