/*
 * Drives the pet screens as a player would, against canned server answers, and checks the texts,
 * pictures, sounds, toasts and requests that result. The fixture's helpers form one path: records
 * are put on the wire, a panel is opened or the next poll awaited, and a control is pressed and
 * left to settle before anything is read. Answers stay in force until replaced, while the request
 * log grows until it is forgotten, so counts run from the last Forget. The final test leaves the
 * fixture aside and plays against a local server in two window sizes.
 */
#include "core/GameManage.h"
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "model/UserInfoModel.h"
#include "ui/cultivation/GetPetEggPanel.h"
#include "ui/cultivation/MySpiritTreePanel.h"
#include "ui/cultivation/PetFeedPanel.h"
#include "ui/cultivation/PetPanel.h"
#include "ui/cultivation/PetUpdatePanel.h"
#include "ui/home/NavigationPanel.h"

#include <chrono>

namespace {

const std::string PetList = "/mp/tMemberAnimal/animalInfo";
const std::string SeatList = "/mp/tMemberAnimal/throneInfo";
const std::string Raise = "/mp/tMemberAnimal/upAnimalLevel";
const std::string Feed = "/mp/tMemberAnimal/supplement";
const std::string Collect = "/mp/tMemberAnimal/receiveEgg";

// The base record is an active pet, since "0" in isActivity means active and "1" means not yet.
// Tests override single fields with Set. The fractions matter: satietyMax 200.5 is cut to 200 on
// the main screen but shown whole in the feed panel, and 12.50 must keep its last zero.
Json Pet(int id) {
    return R"({"title": "麒麟", "isActivity": "0", "activity": 10, "level": 2, "maxLevel": 5, "nextLevel": 4,
               "upType": "4", "backPackNum": 9, "times": 30, "nextTimes": 28, "egg": 2.5, "nextEgg": 3, "consume": 5,
               "num": 3, "satiety": 80, "satietyMax": 200.5, "pillNum": 20,
               "pillConfig": {"title": "结金丹", "effect": 12.50}})"_json.Set("animalId", id);
}

struct Pets : testing::Test {
    void Serve(const std::vector<Json>& pets) {
        Json list = Json::Array();
        for (const Json& pet : pets)
            list.Add(pet);
        game.wire.Answer(PetList, list);
    }

    /// Lets the next poll bring that list.
    void Poll(const std::vector<Json>& pets) {
        // The new answer has to be in place before time moves, and the log has to be emptied
        // first, or an earlier request would end the wait at once. The final Settle lets the
        // answer reach the panels.
        Serve(pets);
        game.wire.Forget();
        game.AdvanceUntil([this] { return Asked(PetList) > 0; });
        game.Settle();
    }

    void OpenScreen(const std::vector<Json>& pets) {
        Serve(pets);
        game.Open<PetPanel>(PanelLayer::Common);
    }

    void Press(const std::string& path) {
        game.Tap(path);
        game.Settle();
    }

    std::size_t Asked(const std::string& path) const { return game.wire.Bodies(path).size(); }

    Game game;
};

TEST_F(Pets, AreAskedForEveryFiveSecondsOnlyWhileTheScreenIsShown) {
    OpenScreen({Pet(1), Pet(2)});
    EXPECT_EQ(GameManage::CurPanel, "PetPanel");
    EXPECT_EQ(game.audio.music, "灵兽bgm");
    game.Advance(4.4);
    EXPECT_EQ(Asked(PetList), 1);
    game.Advance(5.4);
    EXPECT_EQ(Asked(PetList), 3);

    // This step to the right is remembered while the screen is hidden: on reopening, the second
    // picture, qiling, is shown and not the first.
    Press("rightBtn");
    PanelService::Hide<PetPanel>();
    game.wire.Forget();
    // Eleven seconds would hold two polls if the timer outlived the screen.
    game.Advance(11);
    EXPECT_EQ(Asked(PetList), 0);
    EXPECT_EQ(game.audio.music, "main");

    game.Open<PetPanel>(PanelLayer::Common);
    // Opening a screen that is already open asks again but must not start a second timer, which
    // would make the count below 4.
    game.Open<PetPanel>(PanelLayer::Common);
    EXPECT_TRUE(game.IsShown("qiling"));
    game.Advance(5);
    EXPECT_EQ(Asked(PetList), 3) << "one at each opening, and one poll";
    Press("rightBtn");
    // The list holds two records, yet another step reaches a third picture, so the arrows walk
    // through the pets themselves and not through the list.
    EXPECT_TRUE(game.IsShown("qinglong"));
}

TEST_F(Pets, ArrowsGoRoundAndShowEachPetsOwnRecord) {
    // Pet 6 differs from the base in the fields that matter here: it is inactive and has no eggs,
    // so it offers activation and its egg button is disabled.
    OpenScreen({Pet(1), Pet(6).Set("title", "白虎").Set("isActivity", "1").Set("num", 0)});
    EXPECT_THAT(game.Texts("PropertyTipShu"), ElementsAre("麒麟", "LV.2"));
    EXPECT_THAT(game.Texts("PetPanel"), testing::IsSupersetOf({"30秒", "2.5个", "5点", "3个", "饱腹值", "80/200"}));
    EXPECT_TRUE(game.IsInteractable("GetEggBtn"));
    EXPECT_FALSE(game.IsShown("activeBtn"));

    // One step left of the first pet lands on pet 6, and the step right at the end comes back to
    // the first, which proves the wrap in both directions.
    Press("leftBtn");
    EXPECT_THAT(game.audio.sounds, Contains("pet_6"));
    EXPECT_EQ(game.AnimationOf("baihu"), "idle");
    EXPECT_FALSE(game.IsShown("niu") || game.IsShown("exeAddBtn") || game.IsShown("isActivity"));
    EXPECT_EQ(game.PictureOf("propertyImg"), "Image/Common/icon_5");
    EXPECT_EQ(game.PictureOf("seatImg"), "Image/pet/seat_6");
    // The fragment picture's number is one below the pet's id, 5 for pet 6, while the seat picture
    // uses the id itself.
    EXPECT_EQ(game.PictureOf("coinImg"), "Image/material/4_5");
    EXPECT_FALSE(game.IsInteractable("GetEggBtn"));

    game.wire.Answer(Raise);
    game.wire.Forget();
    Press("activeBtn");
    // Activating and upgrading share one address. Type "1" stands for a pet and "0" for a seat, as
    // the seat test shows.
    EXPECT_THAT(game.wire.Bodies(Raise), ElementsAre(R"({"id":6,"type":"1"})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("激活成功"));
    // The order counts: the list and the player's data are fetched again after the raise, so that
    // the screen shows what the server now holds.
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Raise, PetList, HasSubstr("tMember/")));

    Press("rightBtn");
    EXPECT_TRUE(game.IsShown("niu"));
}

TEST_F(Pets, LifeCountsDownToTheSecondAndStopsAtZero) {
    // 3650 days are 315,360,000,000 milliseconds, far beyond a 32-bit int, so the product is made
    // in 64 bits. The extra 1000 is the one second shown, and two seconds later the clock has
    // borrowed through hours and days.
    OpenScreen({Pet(1).Set("endTimes", std::int64_t(3650) * 86'400'000 + 1000)});
    EXPECT_EQ(game.TextOf("timeText"), "剩余寿命:3650天 0时 0分 1秒");
    game.Advance(2);
    EXPECT_EQ(game.TextOf("timeText"), "剩余寿命:3649天 23时 59分 59秒");

    // 1.5 seconds run out within the three that pass, and the text must stay at zero instead of
    // going negative. With no whole day left, the day part is dropped.
    Poll({Pet(1).Set("endTimes", 1500)});
    game.Advance(3);
    EXPECT_EQ(game.TextOf("timeText"), "剩余寿命:0时 0分 0秒");

    Poll({Pet(1).Set("endTimes", 60'000)});
    // A record without endTimes stops the countdown started by the one before, and the last text
    // stays as it was.
    Poll({Pet(1)});
    const std::string last = game.TextOf("timeText");
    game.Advance(3);
    EXPECT_EQ(game.TextOf("timeText"), last);
}

TEST_F(Pets, TheEggIsShadedByTheTimeStillToWait) {
    using namespace std::chrono;
    // nextOutput is a moment in milliseconds and times a duration in seconds: 25,000,000 ms ahead
    // is 25,000 s, a quarter of 100,000 s. The tolerance of 0.01 equals 1,000 s, ample for the
    // time the test itself takes.
    const std::int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const struct {
        const char* what;
        Json nextOutput;
        int times, satiety;
        double fill;
    } cases[]{{"a quarter to go", now + 25'000'000, 100'000, 80, 0.25},
              {"no laying keeps the fill", Json(), 100'000, 80, 0.25},
              {"no laying time", now + 25'000'000, 0, 80, 0},
              {"hungry", now + 25'000'000, 100'000, 0, 1},
              {"overdue", INT64_MIN, 30, 80, 0}};
    OpenScreen({});
    // The order of the cases matters, because the second one has no nextOutput and expects the
    // 0.25 left by the first. A laying time of 0 must give 0 and not a division by zero, hunger
    // shades the whole egg, and a moment long past gives 0 rather than a negative share.
    for (const auto& [what, nextOutput, times, satiety, fill] : cases) {
        Poll({Pet(1).Set("nextOutput", nextOutput).Set("times", times).Set("satiety", satiety)});
        EXPECT_NEAR(Image(game.Find("eggImg").Item()).Fill(), fill, 0.01) << what;
    }
}

TEST_F(Pets, TheUpgradeFollowsTheLevelAtFirstAndAtEachRefresh) {
    // The base record's maxLevel is 5, so 4 still has a next level, 5 has none, and 6 must be
    // treated as full too instead of promising level 7.
    const struct {
        int level;
        const char *before, *after, *yield, *caption;
    } cases[]{{4, "LV.4", "LV.5", "Lv.5 每次产出3个", "立即升级"},
              {5, "LV.5", "LV.5", "已满级", "已满级"},
              {6, "LV.6", "LV.6", "已满级", "已满级"}};
    OpenScreen({});
    for (const bool isRefresh : {false, true}) {
        for (const auto& [level, before, after, yield, caption] : cases) {
            SCOPED_TRACE(Format("level {0}, refresh {1}", level, isRefresh));
            // In the refresh round the pop-up opens at level 1 and the real level arrives by a
            // poll while it is open. Both rounds must end with the same texts.
            Poll({Pet(1).Set("level", isRefresh ? 1 : level)});
            Press("exeAddBtn");
            if (isRefresh)
                Poll({Pet(1).Set("level", level), Pet(2)});
            EXPECT_THAT(game.Texts("UpdateTip"), ElementsAre(before, after));
            // Two nodes bear this name: index 0 is the level after the upgrade, index 1 the yield.
            EXPECT_EQ(game.FindAll("PetUpdatePanel/afterText").size(), 2);
            EXPECT_EQ(game.TextOf("PetUpdatePanel/afterText[1]"), yield);
            EXPECT_EQ(game.TextOf("updateBtn/levelText"), caption);
            EXPECT_EQ(game.IsInteractable("updateBtn"), level < 5);
            Press("PetUpdatePanel/closeBtn");
        }
    }
}

TEST_F(Pets, TheOxIsRaisedWithStonesAndTheOthersWithFragments) {
    game.wire.Answer(SeatList, R"([{"throneId": 1, "title": "祥云"}, {"throneId": 2, "title": "沧浪"}])"_json);
    game.wire.Answer(Raise);
    // An upType of "1" means payment in stones, which hides the fragment count and the seat tip.
    // Pet 2 keeps the base's "4" for fragments, and its null backPackNum must not keep the request
    // from being sent.
    OpenScreen({Pet(1).Set("upType", "1"), Pet(2).Set("backPackNum", Json())});
    Press("exeAddBtn");
    EXPECT_EQ(game.TextOf("coinText"), "灵石");
    EXPECT_EQ(game.PictureOf("PetUpdatePanel/coinImg"), "Image/Common/coin_2");
    EXPECT_FALSE(game.IsShown("seatPropertyTip") || game.IsShown("fragmentCountText"));
    Press("PetUpdatePanel/closeBtn");

    Press("rightBtn");
    Press("exeAddBtn");
    // Seats are numbered one behind the pets: pet 2 is shown with 祥云, the seat whose throneId is
    // 1.
    EXPECT_THAT(game.Texts("PetUpdatePanel"), testing::IsSupersetOf({"麒麟碎片", "拥有碎片数量:", "4", "祥云"}));
    EXPECT_EQ(game.PictureOf("PetUpdatePanel/coinImg"), "Image/material/4_1");
    Press("updateBtn");
    EXPECT_THAT(game.wire.Bodies(Raise), ElementsAre(R"({"id":2,"type":"1"})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("升级成功"));
}

TEST_F(Pets, PopUpsWithoutARecordStayEmptyUntilTheNextList) {
    OpenScreen({});
    game.Open<PetUpdatePanel>(PanelLayer::PopUI, {.id = 2});
    game.Open<GetPetEggPanel>(PanelLayer::PopUI, {.id = 2});
    // Joining the two texts checks in one line that both are empty.
    EXPECT_EQ(game.TextOf("coinText") + game.TextOf("GetPetEggPanel/countText"), "");
    EXPECT_FALSE(game.IsInteractable("updateBtn"));
    Poll({Pet(2)});
    EXPECT_EQ(game.TextOf("coinText"), "麒麟碎片");
    EXPECT_EQ(game.TextOf("GetPetEggPanel/countText"), "x 3");

    // Without pill data the pill's name and effect stay blank, but the satiety, which comes from
    // the pet itself, is still shown.
    Serve({Pet(2).Set("pillConfig", Json())});
    game.Open<PetFeedPanel>(PanelLayer::PopUI, {.id = 2});
    EXPECT_EQ(game.TextOf("PetFeedPanel/coinText") + game.TextOf("feedTipText"), "");
    EXPECT_EQ(game.TextOf("curText"), "当前饱腹值:80/200.5");
}

TEST_F(Pets, SeatsAreActivatedOrRaisedByTheirState) {
    game.ExpectError("Missing picture");
    // The seats cover three states: active with an upgrade price of 11, inactive with an
    // activation price of 5, and a bare record whose id is the largest 64-bit number. No picture
    // exists for that id, hence the expected error, but the seat still gets its place in the list.
    game.wire.Answer(SeatList, R"([
        {"throneId": 3, "title": "玄晶", "isActivity": "0", "level": 2, "times": 4, "nextLevel": 11, "backPackNum": 7},
        {"throneId": 1, "isActivity": "1", "activity": 5},
        {"throneId": 9223372036854775807}])"_json);
    game.wire.Answer(Raise);
    OpenScreen({});
    Press("petEquipBtn");
    EXPECT_THAT(game.Texts("PetSeat[0]"),
                testing::IsSupersetOf({"玄晶", "LV.2", "已激活", "产出时间缩短:4", "7", "11  升级"}));
    // Seat 3 uses picture 4, one above its id, and fragment picture 8, five above it.
    EXPECT_EQ(game.PictureOf("PetSeat[0]/seatImg"), "Image/pet/seat_4");
    EXPECT_EQ(game.PictureOf("PetSeat[0]/fragment/img"), "Image/material/4_8");
    EXPECT_EQ(game.TextOf("PetSeat[1]/activeBtnText"), "5  激活");

    Press("PetSeat[0]/activeBtn");
    EXPECT_THAT(game.TakeToasts(), testing::AllOf(Not(IsEmpty()), testing::Each("升级成功")));
    Press("PetSeat[1]/activeBtn");
    EXPECT_THAT(game.TakeToasts(), Contains("激活成功"));
    EXPECT_THAT(game.wire.Bodies(Raise), ElementsAre(R"({"id":3,"type":"0"})", R"({"id":1,"type":"0"})"));
    // One request comes from opening the seats and one follows each of the two raises.
    EXPECT_EQ(Asked(SeatList), 3);
    EXPECT_EQ(game.Count("PetSeat"), 3);
}

TEST_F(Pets, FeedingTakesFromOnePillToAllThatAreOwned) {
    game.wire.Answer(Feed);
    OpenScreen({Pet(2)});
    Press("rightBtn");
    Press("Property/actionBtn");
    EXPECT_EQ(game.PictureOf("PetFeedPanel/coinImg"), "Image/material/3_5");
    EXPECT_EQ(game.TextOf("feedTipText"), "每1个丹药增加12.50点饱腹值");

    // Nothing has been typed yet, so the press is answered by a toast and no request.
    Press("enterBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("请输入正确数量"));
    game.Type("input", "99");
    game.wire.Forget();
    Press("enterBtn");
    // 99 is cut to the 20 pills owned.
    EXPECT_THAT(game.wire.Bodies(Feed), ElementsAre(R"({"id":2,"num":20})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("增加成功"));
    EXPECT_EQ(Asked(PetList), 1);
    EXPECT_EQ(game.TextOf("input"), "0");

    Poll({Pet(2).Set("pillNum", 123'456'789)});
    Press("maxBtn");
    // The field holds seven characters, so 123456789 loses its last two digits.
    EXPECT_EQ(game.TextOf("input"), "1234567");
}

TEST_F(Pets, CollectingEggsPausesTheButtonAndClosesOnSuccess) {
    OpenScreen({Pet(1)});
    Press("GetEggBtn");
    game.wire.Refuse(Collect, "稍后再试");
    Press("enterBtn");
    // The second press comes while the button is still paused after the refusal, so one request
    // and one toast are all that two presses give.
    game.Advance(1);
    Press("enterBtn");
    EXPECT_THAT(game.wire.Bodies(Collect), ElementsAre(R"({"id":1})"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("稍后再试"));

    game.Settle();
    game.wire.Answer(Collect);
    game.wire.Forget();
    Press("enterBtn");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("领取成功"));
    EXPECT_THAT(game.audio.sounds, Contains("获得奖励"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(Collect, PetList));
    EXPECT_FALSE(game.IsShown("GetPetEggPanel"));
}

TEST_F(Pets, TheEggPopUpCanShowAnyItem) {
    // ItemForm in the id field switches the pop-up from a pet's eggs to an item, whose picture is
    // named after Type and Id. No pet list is needed then.
    game.Open<GetPetEggPanel>(PanelLayer::PopUI, {.id = GetPetEggPanelData::ItemForm, .Type = 2, .Id = 4, .Num = 7});
    EXPECT_EQ(game.PictureOf("coinImg"), "Image/material/2_4");
    EXPECT_EQ(game.TextOf("countText"), "X7");
}

TEST_F(Pets, TheCatalogueShowsWhatThePlayerHoldsForEachPet) {
    game.ExpectError("Missing picture");
    // The card of pet 1 shows the player's stones, 86.50, and not its backPackNum of 9, even
    // though its upType is "4" here. The other pets show their fragments.
    GetModel<UserInfoModel>().UserInfoDate.Edit().gemstone = 86.50_m;
    OpenScreen({Pet(3).Set("isActivity", "1"), Pet(1), Pet(INT_MIN)});
    Press("petTypeBtn");
    EXPECT_THAT(game.Texts("PetCard[0]"), testing::IsSupersetOf({"未激活", "满级等级：5", "9"}));
    EXPECT_EQ(game.PictureOf("PetCard[0]/coinImg"), "Image/material/4_2");
    EXPECT_THAT(game.Texts("PetCard[1]"), testing::IsSupersetOf({"已激活", "86.50"}));
    Poll({Pet(1)});
    EXPECT_EQ(game.Count("PetCard"), 1);
}

TEST(PetsAndTree, CanBePlayedInShortAndTallWindows) {
    // Declared outside the loop, the server outlives both games that point to it.
    LocalServer server;
    for (const int height : {1334, 1700}) {
        Game game({.server = &server, .windowSize = {750, static_cast<double>(height)}});
        game.SignIn();
        game.Open<NavigationPanel>(PanelLayer::Navigation);
        game.Open<PetPanel>(PanelLayer::Common);
        game.Photograph(Format("PetPanel-{0}", height));
        EXPECT_TRUE(game.TryTap("PetPanel/GetEggBtn"));
        // The tap on the egg button may have opened a pop-up, which would cover the tree panel.
        PanelService::CloseAllPopPanel();

        game.Open<MySpiritTreePanel>();
        game.Photograph(Format("MySpiritTreePanel-{0}", height));
        EXPECT_TRUE(game.TryTap("fruitTemplate[5]/actionBtn"));
    }
}

} // namespace
