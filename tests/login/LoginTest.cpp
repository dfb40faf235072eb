/*
 * Takes the player from the login screen to a verified account: the agreement, the login through
 * the host, the invitation code from the clipboard, the real name form and the announcements.
 * Panels are opened directly in a fresh Game and worked by taps and typed text. The tests then
 * read the toasts, the calls to the scripted host and the bodies sent over the wire. A new
 * player's whole way, from clipboard to verification, runs against the local server.
 */
#include "ui/login/LoginPanel.h"

#include "core/OmbrelApp.h"
#include "core/sdk/AndroidUtils.h"
#include "core/sdk/SdkBridge.h"
#include "core/tools/UIHelper.h"
#include "model/UserInfoModel.h"
#include "tour/Tours.h"
#include "ui/home/AnnouncementListPanel.h"
#include "ui/login/AccountNumberPanel.h"
#include "ui/login/realNamePanel.h"

namespace {

constexpr const char* LoginPath = "/app/wxCallBack";

struct Login : testing::Test {
    Login() { game.Open<LoginPanel>(PanelLayer::Common); }

    void AgreeAndLogIn() {
        game.Tap("chooseBtn");
        game.Tap("loginBtn");
    }

    // Built before the constructor's body runs, which already opens the panel in it.
    Game game{{.scriptedHost = true}};
};

TEST_F(Login, NeedsTheAgreement) {
    EXPECT_EQ(game.audio.music, "登录页");
    EXPECT_FALSE(game.IsShown("chooseImg"));
    game.Tap("loginBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("请同意隐私政策和用户协议"));
    EXPECT_THAT(game.host.calls, IsEmpty());

    AgreeAndLogIn();
    EXPECT_TRUE(game.IsShown("chooseImg"));
    EXPECT_THAT(game.host.calls, ElementsAre("sdkLogin 1"));
    EXPECT_FALSE(LoginPanel::LoadIsChooseState()) << "only a login stores the tick";
}

TEST_F(Login, SendsTheInvitationCodeOnTheClipboard) {
    // What the clipboard holds, and the JSON that must be sent for it. An empty clipboard gives an
    // empty string, and text without a usable code gives null. The first whole code wins and keeps
    // its leading zeros, so it travels as a string. The last case has a million digits and no
    // closing brace, which must neither match nor stall the search.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"来玩{wexo-code-00123}吧{wexo-code-9}", R"("00123")"},
        {"{wexo-code-}{wexo-code-1a2}", "null"},
        {"{wexo-code-{wexo-code-7}", R"("7")"},
        {"{wexo-code-" + std::string(1'000'000, '1'), "null"},
    };
    // One tick lasts for all cases, since the panel stays open between them.
    game.Tap("chooseBtn");
    for (const auto& [clipboard, sent] : cases) {
        game.device.clipboard = clipboard;
        game.Tap("loginBtn");
        game.host.LoginResult.Emit("secret-code");
        game.Settle();
        // Each pass adds one request, so the last body is the one for this clipboard.
        const Json body = Json::Parse(game.wire.Bodies(LoginPath).back());
        EXPECT_EQ(body["code"].Text(), "secret-code");
        // Compared as JSON text, which tells null from an empty string.
        EXPECT_EQ(body["inviteCode"].Dump(), sent);
    }
    EXPECT_THAT(game.log, Not(Contains(HasSubstr("secret-code"))));
}

TEST_F(Login, StaysQuietlyWhenWeChatDeclines) {
    AgreeAndLogIn();
    // These words arrive where a code would, so they must not be sent to the server as one.
    for (const char* result : {"cancel", "reject", "otherError"})
        game.host.LoginResult.Emit(result);
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(LoginPath), IsEmpty());
    EXPECT_THAT(game.TakeToasts(), IsEmpty());
    EXPECT_TRUE(game.IsShown("LoginPanel"));
}

TEST(Bridges, ReachTheHost) {
    Game game({.scriptedHost = true});
    GameManage::Instance();
    // This is 2^53 + 1, which a double cannot hold: an id that went through one would come out
    // ending in 992.
    GetModel<UserInfoModel>().UserInfoDate.Edit().id = 9007199254740993;
    SdkBridge::Instance().JumpToAD();
    AndroidUtils::Vibrate(30);
    AndroidUtils::Cancel();
    EXPECT_THAT(game.host.calls, ElementsAre("jumpToAD 9007199254740993", "vibrate 30", "cancel"));
}

TEST(Bridges, OnADesktopOpenTheLocalServersAdvertPage) {
    LocalServer local;
    Game game(local);
    GetModel<UserInfoModel>().UserInfoDate.Edit().id = 7;
    SdkBridge::Instance().JumpToAD();
    EXPECT_THAT(game.device.openedUrls, ElementsAre(BuildSettings::Current().downloadPage + "/advert?userId=7"));
}

TEST(Bridges, ComplainWithoutAHost) {
    Game game;
    SdkBridge::Instance().Login("");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("SDK获取失败！请检查SDK是否正确集成！"));
    game.Advance(3);
    SdkBridge::Instance().JumpToAD();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("SDK获取失败！请检查SDK是否正确集成！"));
    // Unlike the two calls above, a missing vibration is only logged and shows no toast.
    AndroidUtils::Vibrate(30);
    EXPECT_THAT(game.log, Contains("vibrationPlugin is null"));
}

TEST(AccountLogin, SendsTheTypedIdAndCloses) {
    Game game;
    game.Open<AccountNumberPanel>();
    game.Tap("thinkBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("搜索ID不能为空"));

    game.Type("nameInput", "100000");
    game.Tap("thinkBtn");
    game.Settle();
    EXPECT_THAT(game.wire.Bodies("/app/user-login"), ElementsAre(HasSubstr("100000")));
    EXPECT_FALSE(game.IsShown("AccountNumberPanel"));
}

TEST(RealName, AsksForEachFieldInTurnAndKeepsThemWhenRefused) {
    constexpr const char* path = "/mp/tMember/authentication";
    Game game;
    game.Open<realNamePanel>();
    // In the order in which the form checks them. Each tap names the first field still empty, and
    // filling that field moves the complaint on to the next.
    for (const auto& [input, complaint] : {std::pair{"nameInput", "姓名不能为空"},
                                           {"numberIDInput", "身份证号码不能为空"},
                                           {"phoneNumInput", "电话号码不能为空"},
                                           {"inviteInput", "邀请码不能为空"},
                                           {"siteInput", "收货地址不能为空"}}) {
        game.Tap("thinkBtn");
        EXPECT_THAT(game.TakeToasts(), ElementsAre(complaint));
        game.Advance(3);
        // Each field gets its own name as its text, so the body below shows which field went into
        // which key.
        game.Type(input, input);
    }
    game.Type("authCodeInput", "42");
    game.Tap("thinkBtn");
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(path),
                ElementsAre(R"({"realName":"nameInput","idCardNo":"numberIDInput","phone":"phoneNumInput",)"
                            R"("smsCode":"42","address":"siteInput","inviteCode":"inviteInput"})"));
    // No answer was set up for this request, so the form stays open and must keep what was typed.
    EXPECT_EQ(game.TextOf("nameInput"), "nameInput");
}

TEST(RealName, AsksForOneCodeAMinute) {
    constexpr const char* path = "/app/sms/sendAuthMemberSms";
    Game game;
    game.Open<realNamePanel>();
    game.Tap("getBtn");
    // Without a phone number nothing is sent and no countdown starts, so the button stays usable.
    EXPECT_TRUE(game.IsInteractable("getBtn"));

    game.Type("phoneNumInput", "13800138000");
    game.Tap("getBtn");
    game.Advance(1.5);
    // 1.5 of 60 seconds have gone, and the 58.5 left are shown rounded down.
    EXPECT_EQ(game.TextOf("getTimeText"), "58");
    game.Tap("getBtn");
    EXPECT_THAT(game.wire.Bodies(path), ElementsAre(HasSubstr("13800138000")));

    // One single frame of 58 seconds, so the countdown has to go by the time passed and not by the
    // number of frames. 59.5 seconds are over now and 0.5 shows as 0; the next 0.6 end the minute.
    game.Frame(58);
    EXPECT_EQ(game.TextOf("getTimeText"), "0");
    game.Advance(0.6);
    EXPECT_EQ(game.TextOf("getTimeText"), "获取验证码");
    EXPECT_TRUE(game.IsInteractable("getBtn"));
}

TEST(RealName, ClosingItLogsOut) {
    Game game;
    GetModel<UserInfoModel>().SaToken = "token";
    game.Open<realNamePanel>();
    game.Tap("realNamePanel/closeBtn");
    EXPECT_FALSE(game.IsShown("realNamePanel"));
    EXPECT_TRUE(game.IsShown("LoginPanel"));
    EXPECT_EQ(GetModel<UserInfoModel>().SaToken, "");
}

TEST(RealName, ANewPlayerIsVerifiedByTheCodeFromTheServer) {
    LocalServer server({"--new-player"});
    Game game(server);
    // The code goes out with the login and must come back from the server in the form's invitation
    // field.
    game.device.clipboard = "一起修仙 {wexo-code-100007}";
    game.Open<LoginPanel>(PanelLayer::Common);
    game.Tap("AnnouncementRecordPanel/closeBtn");
    game.Settle();
    LogInByTaps(game);
    game.Advance(1);
    // Several notices may come one after another. The loop also ends when the close button cannot
    // be tapped, so it cannot run forever.
    while (game.IsShown("MainPopPanel") && game.TryTap("MainPopPanel/closeBtn"))
        game.Advance(0.5);
    EXPECT_EQ(game.TextOf("inviteInput"), "100007");

    EnterRealName(game, server);
    EXPECT_FALSE(game.IsShown("realNamePanel"));
    EXPECT_TRUE(GetModel<UserInfoModel>().UserInfoDate->IsVerified());
}

TEST(Announcements, ALongNoticeScrollsAndKeepsItsMarkup) {
    Game game;
    const std::string lines(100, '\n');
    const Json notice{{"title", "维护"}, {"createTime", "昨日"}, {"content", "<b>甲</b>" + lines + "乙"}};
    game.wire.Answer("/mp/baseConfig/getNoticePageList", Page(Json::Array().Add(notice), 1));
    game.Open<AnnouncementListPanel>();
    EXPECT_THAT(game.Texts("HeadLineBtn"), ElementsAre("维护", "昨日"));

    game.Tap("HeadLineButn");
    game.Settle();
    // The tags are gone from the text, but the hundred line breaks remain and make it long enough
    // to scroll.
    EXPECT_EQ(game.TextOf("AnnouncementRecordPanel/contentText"), "甲" + lines + "乙");
    EXPECT_GT(game.Find("dealScroll").Property<double>("travel"), 2000);
}

TEST(Announcements, ATapOnAToastIsTheToastsAndTheRestOfTheListStaysOpen) {
    Game game;
    Json notices = Json::Array();
    for (int i = 0; i < 10; ++i)
        notices.Add(Json{{"title", Format("公告{0}", i)}, {"createTime", "昨日"}, {"content", "内容"}});
    game.wire.Answer("/mp/baseConfig/getNoticePageList", Page(notices, 10));
    game.Open<AnnouncementListPanel>();
    UIHelper::Alert(AlertType::Info, "体力值不足");
    game.Advance(0.3);

    const Vec2 toast = game.Find("msgTemplate").WorldPosition();
    const auto rows = game.FindAll("HeadLineButn");
    // Looks for the row whose middle is less than half a row's height from the toast, so that the
    // toast's centre lies on it.
    const auto under = std::ranges::find_if(
        rows, [&](const View& row) { return std::abs(row.WorldPosition().y - toast.y) < row.Size().y / 2; });
    ASSERT_NE(under, rows.end()) << "no row lies under the toast";
    game.Photograph("AnnouncementListPanel-toast");
    const auto opened = [&] { return game.IsShown("AnnouncementRecordPanel"); };
    game.TapAt(toast);
    game.Settle();
    ASSERT_FALSE(opened()) << "the tap went through the toast";

    // The first row, unless that is the one under the toast; then the last.
    const View& other = under == rows.begin() ? rows.back() : rows.front();
    EXPECT_TRUE(game.TryTap(other)) << "a row away from the toast";
    game.Settle();
    ASSERT_TRUE(opened());
    game.Tap("AnnouncementRecordPanel/closeBtn");
    game.Settle();

    // With the 0.3 seconds before the tap, more than 2.5 have passed since the alert and the toast
    // is gone. The same spot must now reach the row.
    game.Advance(2.25);
    EXPECT_FALSE(game.IsShown("msgTemplate"));
    game.TapAt(toast);
    game.Settle();
    EXPECT_TRUE(opened()) << "the row under a toast that has gone";
}

} // namespace
