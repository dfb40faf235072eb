/*
 * Takes the player through the guild, the friends and the mail. The guild comes first and in two
 * parts, because LeadTheChamber needs the presidency that BecomePresident has applied for and been
 * given. Helpers wait a fixed time after a tap instead of settling: 0.8 seconds for a panel, 2.5
 * where a toast has to go. Balances are read from the client's model, so they show what the game
 * itself believes.
 */
#include "core/OmbrelApp.h"
#include "model/UserInfoModel.h"
#include "tour/Tours.h"

namespace {

void Press(Game& game, const std::string& path) {
    game.Tap(path);
    game.Advance(0.8);
}

void Visit(Game& game, const std::string& button, const std::string& panel) {
    Press(game, button);
    EXPECT_TRUE(game.IsShown(panel)) << panel;
    game.Photograph(panel);
}

/// Waits the toast out, so that it is not in the next photograph.
void PressFor(Game& game, const std::string& path, const std::string& toast) {
    // Clears what earlier taps left, since the match below allows one toast alone.
    game.TakeToasts();
    game.Tap(path);
    game.Advance(2.5);
    EXPECT_THAT(game.TakeToasts(), ElementsAre(toast)) << path;
}

Decimal Stones() {
    return GetModel<UserInfoModel>().UserInfoDate->gemstone;
}

void BecomePresident(Game& game) {
    Visit(game, "NavigationPanel/ghBtn", "UnionPanel");
    Visit(game, "UnionPanel/ruleBtn", "UnionRulePanel");
    EXPECT_THAT(game.TextOf("UnionRulePanel/contentText"), HasSubstr("保证金"));
    Press(game, "UnionRulePanel/closeBtn");
    Visit(game, "unionInfo[0]/lookUnionBtn", "UnionInfoPanel");
    Press(game, "UnionInfoPanel/closeBtn");

    Visit(game, "UnionPanel/applyBtn", "UnionApplyPanel");
    PressFor(game, "UnionApplyPanel/applyBtn", "提交申请成功");
    EXPECT_EQ(game.TextOf("UnionPanel/applyBtn"), "申请中");
    Press(game, "NavigationPanel/dtBtn");
    // The application is granted while the player is away; coming back shows the panel without
    // applyBtn.
    game.Advance(9);
    Press(game, "NavigationPanel/ghBtn");
    EXPECT_FALSE(game.IsShown("UnionPanel/applyBtn"));
    game.Photograph("UnionPanel-president");
}

void LeadTheChamber(Game& game) {
    Press(game, "myUnionBtn");
    game.Photograph("UnionInfoPanel-own");
    Visit(game, "UnionInfoPanel/applyBtn", "UnionAddMemberPanel");
    game.Type("idInput", "100003");
    PressFor(game, "UnionAddMemberPanel/sureBtn", "添加成功");
    Visit(game, "UnionInfoPanel/addBtn", "UnionAddRecordPanel");
    Press(game, "planBtn");
    EXPECT_EQ(game.Count("UnionRecoredInfo"), 1);
    Press(game, "UnionAddRecordPanel/closeBtn");
    Press(game, "UnionInfoPanel/closeBtn");
    // Back to the home screen, where VisitFriends expects userInfoBtn.
    Press(game, "NavigationPanel/dtBtn");
}

void VisitFriends(Game& game) {
    Press(game, "MainPanel/userInfoBtn");
    Visit(game, "myFriendBtn", "MyFriendPanel");
    PressFor(game, "MyFriendPanel/copyQqBtn", "复制成功!");
    // The tap must have put the number from the player's own data on the device's clipboard.
    EXPECT_EQ(game.device.clipboard, GetModel<UserInfoModel>().UserInfoDate->recommendQq);
    Visit(game, "myFriendRecord[1]/actionBtn", "UserDetailsPanel");
    Press(game, "UserDetailsPanel/closeBtn");

    Visit(game, "MyFriendPanel/inviteBtn", "InviteFriendsPanel");
    PressFor(game, "InviteFriendsPanel/saveBtn", "图片保存成功!");
    Press(game, "InviteFriendsPanel/closeBtn");

    Visit(game, "inviteActiveBtn", "FriendActivityPanel");
    PressFor(game, "friendActivityTemplate[1]/getBtn", "领取成功");
    EXPECT_EQ(game.TextOf("friendActivityTemplate[1]/getBtn"), "已领取");
    Press(game, "FriendActivityPanel/returnBtn");
    Press(game, "MyFriendPanel/closeBtn");
    Press(game, "PersonalPanel/closeBtn");
}

void CollectAndSendMail(Game& game) {
    Press(game, "MainPanel/emailBtn");
    PressFor(game, "getEmailRecord[0]/getBtn", "领取成功");
    game.Photograph("EmailPanel");
    // Read after the first mail was collected, so that the gain can come from allGetBtn alone.
    const Decimal beforeCollecting = Stones();
    PressFor(game, "allGetBtn", "领取成功");
    EXPECT_GT(Stones(), beforeCollecting);

    const Decimal beforeGiving = Stones();
    Press(game, "whiteEmailBtn");
    // Stands in for an ID copied elsewhere, replacing what copyQqBtn left there; pasteBtn then
    // fills in the recipient.
    game.device.clipboard = "100007";
    Press(game, "pasteBtn");
    game.Type("WhiteEmailPanel/count/input", "300");
    game.Type("remarkInput", "祝道友早日结丹");
    // The fee for 300 stones is 6, which is 2 percent, so sending must take 300 + 6 = 306.
    EXPECT_EQ(game.TextOf("gasInput"), "6");
    game.Photograph("WhiteEmailPanel");
    PressFor(game, "sendBtn", "发送成功");
    EXPECT_EQ(Stones(), beforeGiving - 306);

    Press(game, "outBoxBtn");
    // The mail just sent must come first in the outbox. Its texts are matched in order, and the
    // third is left open with a wildcard.
    EXPECT_THAT(game.Texts("sendEmailRecord[0]"),
                ElementsAre("灵石*300", "赠送好友(ID:100007)", testing::_, "祝道友早日结丹"));
    game.Photograph("EmailPanel-outbox");
    Press(game, "EmailPanel/closeBtn");
}

} // namespace

void TourSocial(Game& game, LocalServer&) {
    BecomePresident(game);
    LeadTheChamber(game);
    VisitFriends(game);
    CollectAndSendMail(game);
}

TEST(Tour, Social) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourSocial(game, server);
}
