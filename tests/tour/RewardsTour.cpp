/*
 * Collects what the game gives away and then spends some of it: sign-in, a task's award, the VIP
 * levels, the lottery and a nice ID. The steps begin and end on the home screen, so each finds its
 * button on MainPanel. Results are checked on the screen, and for the copper and the ID also in
 * the client's own model through Player.
 */
#include "tour/Tours.h"

#include "core/OmbrelApp.h"
#include "model/UserInfoModel.h"

namespace {

// Looks the value up in the model on each call, so a caller that wants to compare must copy the
// field before the action.
const UserInfo& Player() {
    return GetModel<UserInfoModel>().UserInfoDate.Value();
}

void Press(Game& game, const std::string& path) {
    game.Tap(path);
    game.Settle();
}

/// Once the toasts have gone, so that none lies over the picture.
void Photograph(Game& game, const std::string& name) {
    game.Advance(2.5);
    game.Photograph(name);
}

void SignInAndMakeUp(Game& game) {
    Press(game, "MainPanel/signInBtn");
    Photograph(game, "SignInPanel");
    EXPECT_EQ(game.Count("SignInPanel/dayTemplate"), 30);
    const int signedDays = std::stoi(game.TextOf("signInDayText"));
    const auto missedDays = game.Count("SignInPanel/repairImg");
    Press(game, "SignInPanel/signInBtn");
    Press(game, "SignInPanel/repairBtn");
    // Today's sign-in and the day made up count one each: 12 days become 14, while the pictures of
    // missed days drop by one, say from 3 to 2.
    EXPECT_EQ(game.TextOf("signInDayText"), std::to_string(signedDays + 2));
    EXPECT_EQ(game.Count("SignInPanel/repairImg"), missedDays - 1);
    Press(game, "SignInPanel/closeBtn");
}

void ClaimATask(Game& game) {
    Press(game, "MainPanel/taskBtn");
    // Copied before the first tap, so the check below covers both taps together: the 1000 on show,
    // doubled, makes 2000 in all, whichever tap pays it.
    const Decimal copper = Player().beans;
    Press(game, "TaskPanel/rowTemplate[0]/actionBtn");
    Photograph(game, "GetTaskAwardPanel");
    EXPECT_EQ(game.TextOf("GetTaskAwardPanel/countText"), "+1000铜币");
    Press(game, "doubleGetBtn");
    EXPECT_EQ(Player().beans, copper + 2000);
    EXPECT_EQ(game.TextOf("TaskPanel/rowTemplate[0]/actionBtn"), "已领取");
    Photograph(game, "TaskPanel");
    Press(game, "rookieTaskBtn");
    EXPECT_EQ(game.TextOf("TaskPanel/rowTemplate[0]/requestText"), "完成实名认证");
    Press(game, "TaskPanel/closeBtn");
}

void ReadTheVipLevels(Game& game) {
    Press(game, "MainPanel/vipInfoBtn");
    Press(game, "vipBtn3");
    EXPECT_THAT(game.TextOf("vipInfoText"), HasSubstr("VIP3特权"));
    // Matches just the end of the text, since the time of expiry before it changes from run to
    // run.
    EXPECT_THAT(game.TextOf("vipTimeText"), HasSubstr("时到期"));
    EXPECT_THAT(game.PictureOf("vipBtn4"), HasSubstr("vip_4"));
    Photograph(game, "VipPanel");
    Press(game, "VipPanel/closeBtn");
}

void DrawInTheLottery(Game& game) {
    game.Tap("MainPanel/prizeBtn");
    game.Advance(1);
    game.Photograph("PrizePanel");

    game.Tap("PrizePanel/oneBtn");
    // Catches the draw while it is still running; one more second, 2.6 after the tap, shows the
    // prize. Settling here would lose the first picture.
    game.Advance(1.6);
    game.Photograph("PrizePanel-draw");
    game.Advance(1);
    game.Photograph("PrizeGetPanel-one");
    // Read while the prize is still on show, to be compared with the record later.
    const auto won = game.Texts("contentOne");
    Press(game, "GetBtn");

    Press(game, "PrizePanel/allBtn");
    Photograph(game, "PrizeGetPanel");
    EXPECT_EQ(game.Count("contentAll/tileTemplate"), 10);
    Press(game, "GetBtn");

    Press(game, "PrizePanel/recordBtn");
    game.Photograph("PrizeRecordPanel");
    // The ten draws made since must not push the single one from the top of its own list.
    EXPECT_EQ(game.Texts("onePriceRecord[0]/content"), won);
    Press(game, "PrizeRecordPanel/closeBtn");
    game.Tap("PrizePanel/closeBtn");
    QuietHome(game);
}

void BuyANiceId(Game& game) {
    Press(game, "MainPanel/userInfoBtn");
    Press(game, "PersonalPanel/buyIdBtn");
    game.Photograph("BuyIdPanel");
    game.Type("searchIdInput", "777777");
    Press(game, "BuyIdPanel/searchBtn");
    Press(game, "niceIdTemplate/actionBtn");
    game.Photograph("BuyIdInfoPanel");
    Press(game, "BuyIdInfoPanel/sureBtn");
    game.Settle();
    // The number bought replaces the player's invite code, and tours that follow in the same game
    // go on with it.
    EXPECT_EQ(Player().inviteCode, "777777");

    Press(game, "BuyIdPanel/recordBtn");
    game.Photograph("BuyIdRecordPanel");
    EXPECT_EQ(game.TextOf("BuyIdRecordPanel/rowTemplate[0]/idText"), "777777");
    Press(game, "BuyIdRecordPanel/closeBtn");
    Press(game, "BuyIdPanel/closeBtn");
    Press(game, "PersonalPanel/closeBtn");
}

} // namespace

void TourRewards(Game& game, LocalServer&) {
    SignInAndMakeUp(game);
    ClaimATask(game);
    ReadTheVipLevels(game);
    DrawInTheLottery(game);
    BuyANiceId(game);
}

TEST(Tour, Rewards) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourRewards(game, server);
    EXPECT_TRUE(game.IsShown("MainPanel"));
}
