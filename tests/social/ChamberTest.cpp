/*
 * Drives the chamber panels through taps and typing and checks their texts, their toasts and the
 * requests they send. Most tests script the server: wire.Answer or wire.Refuse fixes the reply for
 * a path, which has to happen before the panel or tap that asks for it. Settle then lets the
 * replies arrive before anything is compared. The last test plays against a LocalServer instead,
 * with enough chambers to scroll through.
 */
#include "harness/Game.h"
#include "tour/Tours.h"
#include "ui/social/UnionAddMemberPanel.h"
#include "ui/social/UnionAddRecordPanel.h"
#include "ui/social/UnionApplyPanel.h"
#include "ui/social/UnionInfoPanel.h"
#include "ui/social/UnionPanel.h"

namespace {

constexpr auto Chambers = "/mp/chamber/getChamberPageList";
constexpr auto Terms = "/mp/chamber/presidentApplicationInfo";
constexpr auto President = "/mp/chamber/getChamberInfo";
constexpr auto Members = "/mp/chamber/getMemberChamberPageList";
constexpr auto Joins = "/mp/chamber/getMemberChamberAddPageList";
constexpr auto AddMember = "/mp/chamber/addChamberMember";

TEST(Chamber, RowsLeadToTheirOwnChamber) {
    Game game;
    // The two rows differ in isJoin, which decides whether the button reads as the player's own
    // chamber or as a plain look.
    game.wire.Answer(Chambers, Page(R"([{"chamberId": 4, "nickName": "青玄", "pledge": 1500.25, "isJoin": "Y"},
                                        {"chamberId": 9, "nickName": "白露", "pledge": 2000.0}])"_json,
                                    2));
    game.wire.Answer(President, R"({"chamberResp": {"nickName": "白露", "qqNo": "123", "wxNo": "bailu"}})"_json);
    game.wire.Answer(Members, Page(R"([{"nickName": "小满", "qqNo": "456"}])"_json, 37));
    game.Open<UnionPanel>(PanelLayer::Common);
    EXPECT_THAT(game.Texts("unionInfo[0]"), ElementsAre("会长", "青玄", "保证金", "1500.25", "我的公会"));
    // The pledge loses its empty fraction, 2000.0 becoming 2000, while 1500.25 above is shown
    // whole.
    EXPECT_THAT(game.Texts("unionInfo[1]"), ElementsAre("会长", "白露", "保证金", "2000", "查看"));
    EXPECT_EQ(game.AnimationOf("gonghui"), "1_daiji");

    game.Tap("unionInfo[1]/lookUnionBtn");
    game.Settle();
    // The id must be 9, from the tapped row; 4 would mean that the first row's record was used.
    EXPECT_THAT(game.wire.Bodies(President), ElementsAre(R"({"chamberId":9})"));
    EXPECT_THAT(game.wire.Bodies(Members), ElementsAre(R"({"current":1,"chamberId":9,"size":10})"));
    // The count is the page's total of 37, not the single row that was sent.
    EXPECT_EQ(game.TextOf("personNumText"), "人数:37人");
    // This chamber is not marked as the player's own, so neither button is offered.
    EXPECT_FALSE(game.IsShown("UnionInfoPanel/applyBtn") || game.IsShown("UnionInfoPanel/addBtn"));

    game.Tap("unionPresident/copyWXBtn");
    EXPECT_EQ(game.device.clipboard, "bailu");
    game.Tap("unionMemberInfo/copyQQBtn");
    EXPECT_EQ(game.device.clipboard, "456");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("复制成功", "复制成功"));
    game.Tap("UnionInfoPanel/closeBtn");
    EXPECT_FALSE(game.IsShown("UnionInfoPanel"));
}

TEST(Chamber, TheApplyButtonFollowsThePresidency) {
    Game game;
    game.wire.Answer(Chambers, Page(Json::Array(), 0));
    // Opens the panel anew for a presidency value and puts the button's state into one string, so
    // that hidden, disabled and ready compare alike.
    const auto after = [&](const char* isPresident) -> std::string {
        game.wire.Answer(Terms, Json{{"isPresident", isPresident}});
        game.Open<UnionPanel>(PanelLayer::Common);
        if (!game.IsShown("applyBtn"))
            return "hidden";
        return game.TextOf("applyBtn") + (game.IsInteractable("applyBtn") ? "" : ", disabled");
    };
    EXPECT_EQ(after("1"), "申请中, disabled");
    // An unknown value is treated like "1", as an application under way, so the player cannot
    // apply again.
    EXPECT_EQ(after("7"), "申请中, disabled");
    EXPECT_EQ(after("2"), "hidden");
    EXPECT_EQ(after("0"), "申请会长");
    game.Photograph("UnionPanel-empty");
}

TEST(Chamber, TheCostIsSummedOnlyFromNumbers) {
    Game game;
    // The amounts come as strings or as numbers, and both must be read.
    game.wire.Answer(Terms, R"({"pledge": "1000.50", "pledgeFee": "50", "currentNum": 12.5})"_json);
    game.Open<UnionApplyPanel>();
    EXPECT_EQ(game.TextOf("pledgeText"), "1000.50");
    // 1000.50 + 50 is a computed sum and drops the trailing zero, while the pledge above is shown
    // as it was sent.
    EXPECT_EQ(game.TextOf("needNumText"), "1050.5");
    EXPECT_EQ(game.TextOf("haveNumText"), "12.5");

    // This pledge is a word and not a number, so there is no sum and dashes stand in for it.
    game.wire.Answer(Terms, R"({"pledge": "面议", "pledgeFee": "50"})"_json);
    game.Open<UnionApplyPanel>();
    EXPECT_EQ(game.TextOf("needNumText"), "--");
}

TEST(Chamber, AnAnswerWithoutItsPresidentGivesAnEmptyCard) {
    Game game;
    // With isMySelfChamber set to "Y" both buttons show; this gives the null answer below
    // something to clear.
    game.wire.Answer(President, R"({"chamberResp": {"nickName": "青玄", "isMySelfChamber": "Y"}})"_json);
    game.wire.Answer(Members, Page(Json::Array(), 0));
    game.Open<UnionInfoPanel>();
    EXPECT_TRUE(game.IsShown("applyBtn") && game.IsShown("addBtn"));

    // The object is there but its content is null: the name must turn empty and the buttons of the
    // earlier answer must not remain.
    game.wire.Answer(President, R"({"chamberResp": null})"_json);
    game.Open<UnionInfoPanel>();
    EXPECT_EQ(game.TextOf("unionPresident/NameText"), "");
    EXPECT_FALSE(game.IsShown("applyBtn") || game.IsShown("addBtn"));
    game.Photograph("UnionInfoPanel-empty");
}

TEST(Chamber, AddingAMemberNeedsAnIdAndTheServersConsent) {
    Game game;
    game.wire.Refuse(AddMember, "玩家不存在");
    game.Open<UnionAddMemberPanel>(PanelLayer::PopUI, {.id = 4});
    // The field is still empty, so this tap gives a toast and sends nothing, as the single request
    // below shows.
    game.Tap("sureBtn");
    // Nine digits are typed but seven are sent, so the input keeps the first seven.
    game.Type("idInput", "123456789");
    game.Tap("sureBtn");
    game.Settle();
    EXPECT_THAT(game.wire.Bodies(AddMember), ElementsAre(R"({"inviteCode":"1234567"})"));

    // Replaces the refusal. The panel stayed open after it with the id still typed in, so another
    // tap is enough.
    game.wire.Answer(AddMember);
    game.Tap("sureBtn");
    game.Settle();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("搜索ID不能为空", "玩家不存在", "添加成功"));
    // Success asks for the chamber again, by the id the panel was opened with, and closes the
    // panel.
    EXPECT_THAT(game.wire.Bodies(President), ElementsAre(R"({"chamberId":4})"));
    EXPECT_FALSE(game.IsShown("UnionAddMemberPanel"));
}

TEST(Chamber, JoinRecordsAreSealedAndFilteredByStatus) {
    Game game;
    game.wire.Answer(Joins, Page(R"([{"status": "0"}, {"status": "1"}, {"status": "2"}, {"status": "3"}])"_json, 4));
    game.Open<UnionAddRecordPanel>();
    std::vector<std::string> seals;
    for (int row = 0; row < 4; ++row)
        seals.push_back(game.PictureOf(Format("UnionRecoredInfo[{0}]/recordIconImg", row)));
    // Status "3" has no seal, and its row gets an empty picture instead of one left from another
    // status.
    EXPECT_THAT(seals, ElementsAre("Image/Union/pending", "Image/Union/agree", "Image/Union/refuse", ""));

    game.wire.Answer(Joins, Page(Json::Array(), 0));
    // The tabs do not follow the order of the statuses: agreeBtn stands for "1" and planBtn for
    // "0", while allBtn sends an empty status that filters nothing.
    for (const auto& [tab, status] :
         {std::pair{"agreeBtn", "1"}, {"planBtn", "0"}, {"refuseBtn", "2"}, {"allBtn", ""}}) {
        game.Tap(tab);
        game.Settle();
        // Doubled braces are literal ones in the format; only {0} is filled in.
        EXPECT_EQ(game.wire.Bodies(Joins).back(), Format(R"({{"current":1,"size":10,"status":"{0}"}})", status));
    }
    // The four rows of the first answer must be gone once a filter finds nothing.
    EXPECT_EQ(game.Count("UnionRecoredInfo"), 0);
    game.Photograph("UnionAddRecordPanel-empty");
}

TEST(Chamber, TheLastChamberIsWithinReachInAnyWindow) {
    // A taller window shows more rows before scrolling, so the end of the list is reached from a
    // different place.
    for (const double height : {1334, 1700}) {
        // Declared before the game that holds its address, so it is destroyed after it.
        LocalServer server;
        Game game({.server = &server, .windowSize = {750, height}});
        GoHome(game);
        game.Tap("NavigationPanel/ghBtn");
        game.Advance(1);
        game.Photograph(Format("UnionPanel-{0}", height));
        game.ScrollPastEnd("UnionPanel/Scroll");
        game.Settle();
        // Rows count from 0, so this is the fourteenth. The tap has to land on its button, which
        // it cannot if the list stops short of it.
        game.Tap("unionInfo[13]/lookUnionBtn");
        EXPECT_TRUE(game.IsShown("UnionInfoPanel"));
    }
}

} // namespace
