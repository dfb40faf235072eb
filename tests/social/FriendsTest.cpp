/*
 * Checks the invitation code, the friend list and the activity tiers through their panels. The
 * invitation and inviter tests put data straight into UserInfoModel, the search test signs in to a
 * LocalServer, and the others script replies on game.wire before opening a panel. Results are read
 * from the shown texts, the request bodies and the fake device's clipboard and gallery.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "harness/QrScanner.h"
#include "model/UserInfoModel.h"
#include "ui/social/FriendActivityPanel.h"
#include "ui/social/InviteFriendsPanel.h"
#include "ui/social/MyFriendPanel.h"

namespace {

constexpr auto Friends = "/mp/tMemberInvite/myTeamBootomPageList";
constexpr auto Tiers = "/mp/baseConfig/getLaChinePageList";
constexpr auto Claim = "/mp/tMember/receiveLachine";

void OpenInvitation(Game& game, const std::string& address) {
    // The address is set before the panel opens, so the panel finds it when it draws the code.
    GetModel<UserInfoModel>().UserInfoDate.Edit().inviteAddress = address;
    game.Open<InviteFriendsPanel>();
}

TEST(Invitation, TheSavedCodeReadsBackAsTheAddress) {
    const std::string address = "https://example.test/#/download?inviteCode=100000";
    Game game;
    OpenInvitation(game, address);
    game.Tap("copyBtn");
    game.Tap("saveBtn");
    game.Settle();
    EXPECT_EQ(game.device.clipboard, address);
    EXPECT_THAT(game.TakeToasts(), ElementsAre("复制成功!", "图片保存成功!"));

    ASSERT_THAT(game.device.gallery.saved, SizeIs(1));
    // Safe to take the front, since the assertion above ends the test unless exactly one picture
    // was saved.
    const auto& saved = game.device.gallery.saved.front();
    EXPECT_EQ(saved.album + "/" + saved.namePattern, "MyAppScreenshots/Screenshot_{0}.png");
    EXPECT_EQ(Sprite::Decode(saved.png, "saved").Size().x, 256);
    // The code is scanned from the saved PNG itself, so a picture that was cropped or blurred
    // beyond reading would fail here.
    EXPECT_THAT(ScanCodes(saved.png), ElementsAre(address));
}

TEST(Invitation, SavingFailsWithoutAnAddressOrAnAlbum) {
    Game game;
    // Without an address there is nothing to encode: saving must fail with a toast and leave the
    // gallery empty.
    OpenInvitation(game, "");
    game.Photograph("InviteFriendsPanel-empty");
    game.Tap("saveBtn");
    game.Settle();
    EXPECT_THAT(game.device.gallery.saved, IsEmpty());

    // Now the address is good and the album is refused, which must give the same toast as the
    // missing address.
    game.device.gallery.isAllowed = false;
    OpenInvitation(game, "https://example.test/");
    game.Tap("saveBtn");
    game.Settle();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("图片保存失败!", "图片保存失败!"));
}

TEST(Friends, SearchesAndTabsReplaceTheRowsAndPagesKeepTheFilter) {
    LocalServer server;
    Game game(server);
    game.SignIn();
    game.Open<MyFriendPanel>();
    game.Type("searchIdInput", "1000");
    game.Tap("searchBtn");
    game.Settle();
    // Drags the list far enough to ask for the second page, which must repeat the search text.
    game.Drag("MyFriendPanel/Scroll", {0, 520});
    game.Settle();
    // Two pages of ten: the search replaced the rows of the first request, and the second page was
    // added to them.
    EXPECT_EQ(game.Count("myFriendRecord"), 20);

    game.Tap("indirectFriendBtn");
    game.Settle();
    // Changing the tab starts again at page 1, so ten rows replace the twenty. It also drops the
    // search, as the empty inviteCode in the last request shows.
    EXPECT_EQ(game.Count("myFriendRecord"), 10);
    EXPECT_EQ(game.PictureOf("indirectFriendBtn"), "Image/myFriend/choose");
    EXPECT_THAT(game.wire.Bodies(Friends), ElementsAre(R"({"current":1,"size":10,"isOne":"1","inviteCode":""})",
                                                       R"({"current":1,"size":10,"isOne":"1","inviteCode":"1000"})",
                                                       R"({"current":2,"size":10,"isOne":"1","inviteCode":"1000"})",
                                                       R"({"current":1,"size":10,"isOne":"0","inviteCode":""})"));
}

TEST(Friends, TheInviterIsShownOnlyWhenThereIsOne) {
    Game game;
    game.wire.Answer(Friends, Page(Json::Array(), 0));
    game.Open<MyFriendPanel>();
    auto& user = GetModel<UserInfoModel>().UserInfoDate;
    // Set while the panel is open, so the panel has to follow the change without being opened
    // again.
    user.Set({.recommendInvite = "100007", .recommendQq = "123", .recommendWx = "bailu"});
    EXPECT_FALSE(game.IsShown("noInvitenText"));
    EXPECT_EQ(game.TextOf("idText"), "ID:100007");

    // A default record has no inviter; the notice must come back and the details shown before must
    // go.
    user.Set({});
    EXPECT_TRUE(game.IsShown("noInvitenText"));
    EXPECT_FALSE(game.IsShown("inviteInfo"));
    game.Photograph("MyFriendPanel-empty");
}

TEST(Friends, TheCardShowsItsRowsRecord) {
    Game game;
    // The first record is empty, so a card filled from the wrong row would show none of the
    // expected texts.
    game.wire.Answer(Friends, Page(R"([{}, {"nickName": "白露", "inviteCode": "100007", "vipLevel": 3, "wx": "bailu",
                                            "dayPower": 12.50, "allPower": 300}])"_json,
                                   2));
    game.Open<MyFriendPanel>();
    game.Tap("myFriendRecord[1]/actionBtn");
    game.Settle();
    // dayPower keeps the scale it was sent with, 12.50 and not 12.5.
    EXPECT_THAT(game.Texts("UserDetailsPanel"), testing::IsSupersetOf({"白露", "ID: 100007", "VIP3", "12.50", "300"}));
    game.Tap("UserDetailsPanel/copyWxBtn");
    EXPECT_EQ(game.device.clipboard, "bailu");
    // The record has no qq, so an empty string replaces the copied wx, and the toast appears all
    // the same.
    game.Tap("UserDetailsPanel/copyQqBtn");
    EXPECT_EQ(game.device.clipboard, "");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("复制成功!", "复制成功!"));
}

TEST(FriendActivity, AClaimReloadsTheTiersAndRestartsTheOneCountdown) {
    Game game;
    // The three tiers cover the button's states: "2" is claimed, "0" unfinished and "1" ready to
    // claim. The large id does not fit a double exactly and must reach the claim unchanged.
    game.wire.Answer(Tiers, Page(R"([{"status": "2"}, {"status": "0"},
        {"id": 9007199254740993, "status": "1", "memberInviters": 6, "inviters": 5, "poster": 2, "memberInviterVips": 4,
         "becomeVipNum": 3, "reward": 2.5, "remaining": 90061000}])"_json,
                                 3));
    game.Open<FriendActivityPanel>();
    EXPECT_EQ(game.TextOf("friendActivityTemplate[0]/getBtn"), "已领取");
    EXPECT_EQ(game.TextOf("friendActivityTemplate[1]/getBtn"), "未完成");
    EXPECT_FALSE(game.IsInteractable("friendActivityTemplate[1]/getBtn"));
    EXPECT_THAT(game.Texts("friendActivityTemplate[2]"), testing::IsSupersetOf({"2.5", "6/5", "(vip2) 4/3", "领取"}));
    // The remaining time is in milliseconds: 90061000 is 86400000 + 3600000 + 60000 + 1000, so one
    // day, one hour, one minute and one second.
    EXPECT_EQ(game.TextOf("dayText") + game.TextOf("timeText"), "1天01 :01:01");
    game.Advance(2);
    EXPECT_EQ(game.TextOf("timeText"), "01 :00:59");

    game.wire.Answer(Claim);
    // The reply for the reload after the claim. It has to be in place before the tap, and its
    // single row must replace the three old ones.
    game.wire.Answer(Tiers, Page(R"([{"status": "2", "remaining": 1500}])"_json, 1));
    game.Tap("friendActivityTemplate[2]/getBtn");
    // Five seconds outlast the new 1.5, so the countdown must stop at zero. An old countdown still
    // running would write its own larger time over it.
    game.Advance(5);
    // The id is sent as a string with its last digit intact.
    EXPECT_THAT(game.wire.Bodies(Claim), ElementsAre(R"({"id":"9007199254740993"})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("领取成功"));
    EXPECT_EQ(game.Count("friendActivityTemplate"), 1);
    EXPECT_EQ(game.TextOf("dayText") + game.TextOf("timeText"), "0天00 :00:00");
}

TEST(FriendActivity, APageHoldsThirtyTiers) {
    // With 30 tiers the first page is the last, so scrolling past the end sends nothing more; the
    // 31st makes a second request necessary.
    for (const auto& [total, requests] : {std::pair{30, 1}, {31, 2}}) {
        Game game;
        game.wire.Answer(Tiers, Page(Json::Array(), total));
        game.Open<FriendActivityPanel>();
        game.Photograph("FriendActivityPanel-empty");
        game.wire.Hold(Tiers);
        game.ScrollPastEnd("Scroll");
        EXPECT_THAT(game.wire.Bodies(Tiers), SizeIs(requests)) << total;
    }
}

} // namespace
