/*
 * Tests the personal panel: changing the avatar, the channel block and its application, the link
 * to the chat page, and logging out. Some tests run against a local server to check the whole
 * round trip, while others use the game's fake wire to hold, shape or count requests. The avatar
 * tests build pictures whose pixels encode their position, so a wrong crop shows up as wrong
 * bytes.
 */
#include "ui/account/PersonalPanel.h"

#include "core/OmbrelApp.h"
#include "engine/data/Files.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "model/UserInfoModel.h"
#include "ui/login/LoginPanel.h"

namespace {

constexpr const char* Upload = "/ws/file/upload";
constexpr const char* Update = "/mp/tMember/updateInfo";

// Replaces the whole record, so fields set by an earlier call do not carry over.
void SetUser(const Json& user) {
    GetModel<UserInfoModel>().UserInfoDate.Set(user.As<UserInfo>());
}

/// A BMP file in which every pixel's colour tells its place in a larger picture, where its own corner is at `left`
/// and `top`.
std::string PlaceColoured(int width, int height, int left = 0, int top = 0) {
    std::string bmp = "BM";
    // Appends four bytes, lowest first, as BMP stores its numbers.
    const auto put = [&bmp](int value) {
        for (int shift = 0; shift < 32; shift += 8)
            bmp += static_cast<char>(value >> shift);
    };
    // The two letters "BM" and the 13 four-byte fields below make 2 + 52 = 54 bytes.
    constexpr int Header = 54;
    // Two 16-bit fields in one: the low half, written first, is the plane count 1, and the high
    // half the 32 bits per pixel.
    constexpr int OnePlaneOf32Bits = 32 << 16 | 1;
    for (const int field :
         {Header + 4 * width * height, 0, Header, 40, width, height, OnePlaneOf32Bits, 0, 0, 0, 0, 0, 0})
        put(field);
    // A BMP with a positive height stores its bottom row first. Rows of 32-bit pixels need no
    // padding.
    for (int y = top + height - 1; y >= top; --y) {
        for (int x = left; x < left + width; ++x)
            put(y << 12 | x);
    }
    return bmp;
}

struct Avatar : testing::Test {
    // Puts the file in place before the tap, because the fake gallery hands over its path at once.
    // The picked path stays set for later taps in the same game.
    void Pick(Game& game, const std::string& name, const std::string& bytes) {
        game.device.gallery.picked = folder.Path() / name;
        ASSERT_TRUE(WriteFile(game.device.gallery.picked, bytes));
        game.Tap("changeHeadBtn");
        game.Settle();
    }

    TempFolder folder;
};

TEST_F(Avatar, ReachesTheServerAsTheCentredSquareAndComesBack) {
    LocalServer server;
    Game game(server);
    game.SignIn();
    game.Open<PersonalPanel>();
    // The shorter side gives the square: 1080 by 1080, starting at row (1920 - 1080) / 2 = 420.
    Pick(game, "tall \"one\".bmp", PlaceColoured(1080, 1920));

    EXPECT_THAT(game.TakeToasts(), ElementsAre("上传成功！操作成功"));
    const std::string url = server.Get("/mp/tMember/info")["data"]["headImage"].Text();
    EXPECT_EQ(game.PictureOf("headImg"), url);
    // Keeps the path from "/ws/" on, since the server takes a path and not a whole URL.
    const std::string stored = server.Send(url.substr(url.find("/ws/")), std::nullopt, "").body;
    EXPECT_EQ(Sprite::Decode(stored, "").Size(), (Vec2{1080, 1080}));
    // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of two pictures.
    EXPECT_TRUE(stored == Sprite::Decode(PlaceColoured(1080, 1080, 0, 420), "").EncodePng());
}

TEST_F(Avatar, TravelsAsOnePartWhoseNameCannotBreakOut) {
    Game game;
    // Keeps the upload unanswered, so that the panel can be closed while it is under way.
    game.wire.Hold(Upload);
    GetModel<UserInfoModel>().SaToken = "token";
    game.Open<PersonalPanel>();
    // The quote, line break and backslash would end or split the header if they were sent
    // unescaped.
    Pick(game, "我\"\r\nX: y\\.bmp", PlaceColoured(7, 4));

    const HttpRequest& request = game.wire.Sent().at(0);
    // The body opens with two dashes and the boundary, which ends at the first carriage return.
    const std::string boundary = request.body.substr(2, request.body.find('\r') - 2);
    EXPECT_THAT(boundary, testing::MatchesRegex("-{24}[89][0-9a-f]{14}"));
    EXPECT_THAT(request.headers, ElementsAre(testing::Pair("Content-Type", "multipart/form-data; boundary=" + boundary),
                                             testing::Pair("saToken", "token")));
    // The quote, CR, LF and backslash must arrive percent-encoded. Of the 7 by 4 picture, the
    // middle 4 columns remain, from column (7 - 4) / 2 = 1.
    EXPECT_EQ(request.body,
              "--" + boundary +
                  "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"我%22%0D%0AX: y%5C.bmp\"\r\n"
                  "Content-Type: image/png\r\n\r\n" +
                  Sprite::Decode(PlaceColoured(4, 4, 1, 0), "").EncodePng() + "\r\n--" + boundary + "--\r\n");

    // No loading mask is in the way, and the upload ends with the panel.
    game.Tap("closeBtn");
    game.Settle();
    // Closing the panel must drop the held request, and no toast may follow.
    EXPECT_EQ(game.wire.Held(Upload), 0);
    EXPECT_THAT(game.TakeToasts(), IsEmpty());
}

TEST_F(Avatar, StaysWhenTheUploadFails) {
    // A lost connection has its own message. A refused, unreadable or successful answer without a
    // usable file URL counts as a failed upload.
    const std::vector<std::pair<HttpResponse, std::string>> cases{
        {{.error = "Connection refused"}, "请检查网络设置！"},
        {{.status = 401, .body = Failure("请登录", 401).body, .error = "HTTP 401"}, "上传失败！"},
        {{.status = 200, .body = "<html>"}, "上传失败！"},
        {Success(), "上传失败！"},
        {Success({{"fileUrl", ""}}), "上传失败！"},
    };
    Game game;
    game.ExpectError("JSON parsing error: ");
    game.Open<PersonalPanel>();
    for (const auto& [response, toast] : cases) {
        game.wire.Respond(Upload, response);
        Pick(game, "a.bmp", PlaceColoured(2, 2));
        EXPECT_THAT(game.TakeToasts(), ElementsAre(toast)) << response.body;
    }
    // A failed upload must not go on to change the stored profile.
    EXPECT_THAT(game.wire.Bodies(Update), IsEmpty());
}

TEST_F(Avatar, IsNotSentWithoutAPicture) {
    Game game;
    game.Open<PersonalPanel>();
    // No picture has been set yet, which stands for a cancelled choice.
    game.Tap("changeHeadBtn");
    EXPECT_THAT(game.TakeToasts(), IsEmpty()) << "cancelled";

    Pick(game, "notes.png", "not a picture");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("上传失败！"));

    // A refused permission is reported differently from a cancelled choice, which stays silent.
    game.device.gallery.isAllowed = false;
    game.Tap("changeHeadBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("用户拒绝访问相册权限"));
    EXPECT_THAT(game.wire.Sent(), IsEmpty());
}

TEST(PersonalCentre, ShowsTheBlockOfTheChannelState) {
    Game game;
    game.Open<PersonalPanel>();
    EXPECT_FALSE(game.IsShown("on") || game.IsShown("off") || game.IsInteractable("openBtn"));

    // State "1" shows the "off" block. The missing limit leaves nothing after the slash, and 2.50
    // keeps its final zero.
    SetUser({{"isChannel", "1"}, {"vipChannelCount", 3}, {"spiritNum", 2.50_m}, {"spiritNumMax", 100}});
    EXPECT_THAT(game.Texts("off"), ElementsAre("直推下级已开通VIP4人数 3/", "好友产生灵气值 2.50/100"));
    EXPECT_FALSE(game.IsShown("on"));

    // State "0" shows the channel's title instead. The long nickname is there for the photograph.
    SetUser(
        {{"isChannel", "0"}, {"title", "一级渠道"}, {"nickName", "很长很长很长很长很长的名字"}, {"inviteCode", "88"}});
    EXPECT_EQ(game.TextOf("onCountText"), "一级渠道");
    EXPECT_FALSE(game.IsShown("off") || game.IsInteractable("openBtn"));
    game.Photograph("PersonalPanel-channel");
}

TEST(PersonalCentre, TakesAnApplicationOnlyWhenBothTermsAreMet) {
    Game game;
    game.Open<PersonalPanel>();
    // Sets one user and gives the toasts of a tap on the application button.
    const auto apply = [&](const Json& invitees, const Json& spirit, const Json& spiritMax) {
        SetUser({{"isChannel", "1"},
                 {"vipChannelCount", invitees},
                 {"vipChannelCountMax", 5},
                 {"spiritNum", spirit},
                 {"spiritNumMax", spiritMax}});
        game.Tap("openBtn");
        game.Advance(1);
        return game.TakeToasts();
    };
    EXPECT_THAT(apply(3, 100, 100), ElementsAre("请先完成完成前置条件"));
    EXPECT_THAT(apply(5, 99.9_m, 100), ElementsAre("请先完成完成前置条件"));
    // A missing limit counts as not met, however much spirit there is.
    EXPECT_THAT(apply(5, 100, nullptr), ElementsAre("请先完成完成前置条件"));
    EXPECT_THAT(apply(5, 100, 100), ElementsAre("已提交申请,请联系客服"));
    // An accepted application disables the button, yet sends nothing to the server.
    EXPECT_FALSE(game.IsInteractable("openBtn"));
    EXPECT_THAT(game.wire.Sent(), IsEmpty());
}

TEST(PersonalCentre, HandsTheNicknameToTheChatPageIntact) {
    LocalServer server;
    Game game(server);
    SetUser({{"inviteCode", "7#1"}, {"nickName", "云 & <b>"}});
    game.Open<PersonalPanel>();
    game.Tap("contactBtn");

    // Unescaped, the # would start the fragment and the & a new parameter, cutting the ID and the
    // name short.
    const std::string page = "/chat.html?accessId=local&language=zh_CN&visitorId=7%231"
                             "&visitorName=%E4%BA%91%20%26%20%3Cb%3E";
    EXPECT_THAT(game.device.openedUrls, ElementsAre(BuildSettings::Current().chatHost + page));
    // The page decodes the name and escapes it again for HTML, so its tag shows as text.
    EXPECT_THAT(server.Send(page, std::nullopt, "").body, HasSubstr("云 &amp; &lt;b>（ID 7#1）"));
}

TEST(PersonalCentre, LogsOutToALoginScreenWithTheAgreementUnticked) {
    Game game;
    GetModel<UserInfoModel>().SaToken = "token";
    // Ticked beforehand, so the unticked box below can only come from logging out.
    LoginPanel::SaveIsChooseState(true);
    game.Open<PersonalPanel>();
    game.Tap("exitBtn");
    game.Settle();

    EXPECT_FALSE(game.IsShown("PersonalPanel"));
    EXPECT_FALSE(game.IsChosen("LoginPanel/chooseBtn"));
    EXPECT_EQ(GetModel<UserInfoModel>().SaToken, "");
}

} // namespace
