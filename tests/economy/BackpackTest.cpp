/*
 * Checks the backpack list and the detail pop-up of a stack: paging and tabs, the buttons a kind
 * of item gets, and where each action leads or what it sends. Most tests serve a page with a
 * single stack, open its detail and clear the request log, so whatever is logged afterwards was
 * caused by the action under test. Actions that succeed are all held to the same three marks: a
 * toast, closed pop-ups and one reload of the list.
 */
#include "harness/Game.h"
#include "ui/economy/KnapsackPanel.h"

namespace {

constexpr auto Stacks = "/mp/tMemberBack/getBackPageList";

// type and elseType together decide what can be done with a stack. The other fields stay fixed: 7
// pieces, and unit prices of 1.50 in fruit and 30 in eggs, on which the sale amounts below rest.
Json Stack(const std::string& type, const std::string& elseType = "") {
    return R"({"title": "宝物", "content": "来历不明", "num": 7, "configId": 4, "vipId": 2, "fruit": 1.50, "eggs": 30})"_json
        .Set("type", type)
        .Set("elseType", elseType);
}

class Backpack : public testing::Test {
protected:
    void Tap(const std::string& path) {
        game.Tap(path);
        game.Settle();
    }

    void OpenDetailOf(const Json& stack) {
        // Tests call this in loops, so pop-ups left by the round before are closed first.
        PanelService::CloseAllPopPanel();
        game.wire.Answer(Stacks, Page(std::vector{stack}, 1));
        game.Open<KnapsackPanel>(PanelLayer::Common);
        Tap("KnapsackPanel/actionBtn");
        game.wire.Forget();
    }

    // Relies on the log having been cleared when the detail was opened: the one list request is
    // then the reload after the action. It also takes the toasts, so it can be called once per
    // action.
    void ExpectSuccess(const std::string& toast) {
        EXPECT_THAT(game.TakeToasts(), ElementsAre(toast));
        EXPECT_FALSE(game.IsShown("PopUI/main"));
        EXPECT_THAT(game.wire.Bodies(Stacks), SizeIs(1));
    }

    Game game;
};

TEST_F(Backpack, PagesWithinItsTabAndStartsOverWhenReopened) {
    // The answers report page 0 throughout, yet page 2 is asked for next, so the panel keeps its
    // own count.
    game.wire.Answer(Stacks, Page(std::vector(10, Stack("3")), 20, 0));
    game.Open<KnapsackPanel>(PanelLayer::Common);
    EXPECT_EQ(GameManage::CurPanel, "KnapsackPanel");
    EXPECT_THAT(game.Texts("rowTemplate[0]"), ElementsAre("宝物", "×7"));
    Tap("danBtn");
    game.Wheel("Scroll", 1);
    game.Settle();
    EXPECT_EQ(game.Count("rowTemplate"), 20);
    EXPECT_EQ(game.Find("Scroll").Property<double>("position"), 1);

    // Hiding the panel in the second tab and opening it again must lead back to the materials tab,
    // type "0", and to page 1.
    PanelService::Hide<KnapsackPanel>();
    game.wire.Answer(Stacks, Page(Json::Array(), 0));
    game.Open<KnapsackPanel>(PanelLayer::Common);
    EXPECT_TRUE(game.IsChosen("materialsBtn"));
    EXPECT_THAT(game.Texts("Scroll"), ElementsAre("空空如也"));
    game.Photograph("KnapsackPanel-empty");
    EXPECT_THAT(game.wire.Bodies(Stacks), ElementsAre(R"({"current":1,"type":"0","elseType":"","size":10})",
                                                      R"({"current":1,"type":"1","elseType":"","size":10})",
                                                      R"({"current":2,"type":"1","elseType":"","size":10})",
                                                      R"({"current":1,"type":"0","elseType":"","size":10})"));
}

TEST_F(Backpack, AnItemsKindDecidesItsButtonsAndCornerTip) {
    // Type 6 with configId 4 leads to a picture that does not exist. The error is allowed here and
    // not required.
    game.AllowError("Missing picture: Image/material/6_4");
    // For type 5 the elseType decides: "2" can be used and given away, "0" can just be sold. Type
    // 6 and the non-numeric "gem" get no buttons at all.
    const char* cases[][3] = {{"2", "", "refine sell "},
                              {"3", "", "refine sell "},
                              {"4", "2", "use sell "},
                              {"5", "2", "use give "},
                              {"5", "0", "sell "},
                              {"6", "2", ""},
                              {"gem", "", ""}};
    for (const auto& [type, elseType, expected] : cases) {
        OpenDetailOf(Stack(type, elseType));
        std::string shown;
        // The names are joined in this fixed order with a space after each, which is the form of
        // the expected strings.
        for (const std::string action : {"refine", "use", "sell", "give"})
            shown += game.IsShown(action + "Btn") ? action + " " : "";
        EXPECT_EQ(shown, expected) << type;
        // One side has to be a std::string, or two pointers would be compared instead of the
        // characters.
        EXPECT_EQ(game.IsShown("tipImg"), type == std::string("2")) << type;
        EXPECT_EQ(game.TextOf("nameAndCountText"), "宝物×7");
    }
}

TEST_F(Backpack, OtherActionsLeadToTheirScreens) {
    // The market has to stay last, because its buttons are read after the loop.
    const char* cases[][3] = {
        {"3", "refineBtn", "RefiningDanPanel"}, {"4", "useBtn", "PetPanel"}, {"2", "sellBtn", "MarketPanel"}};
    for (const auto& [type, button, screen] : cases) {
        OpenDetailOf(Stack(type));
        game.Tap("KnapsackProductInfoPanel/" + std::string(button));
        game.Advance(1);
        EXPECT_TRUE(game.IsShown(screen)) << screen;
        EXPECT_FALSE(game.IsShown("KnapsackPanel"));
        EXPECT_FALSE(game.IsShown("KnapsackProductInfoPanel"));
    }
    EXPECT_EQ(game.TextOf("MarketPanel/publishBtn"), "发布求购");
    EXPECT_EQ(game.TextOf("MarketPanel/orderBtn"), "求购订单");
}

TEST_F(Backpack, PropsSellBackAtThePriceOfTheirKind) {
    constexpr auto Sale = "/mp/tMemberBack/saleBackpackProp";
    game.wire.Answer(Sale);
    // All seven pieces are sold: 7 × 1.50 gives 10.50 for elseType "0", and 7 × 30 gives 210 for
    // "1".
    for (const auto& [elseType, proceeds] : {std::pair{"0", "10.50"}, {"1", "210"}}) {
        OpenDetailOf(Stack("5", elseType));
        Tap("sellBtn");
        EXPECT_EQ(game.TextOf("getText"), "0");
        Tap("sureBtn");
        EXPECT_THAT(game.TakeToasts(), ElementsAre("数量不能为0"));

        // 8 is one more than the stack holds and is cut to 7, in the preview as well as in the
        // request.
        game.Type("countInput/input", "8");
        EXPECT_EQ(game.TextOf("getText"), proceeds);
        Tap("sureBtn");
        EXPECT_THAT(game.wire.Bodies(Sale), ElementsAre(Format(R"({{"num":7,"type":"{0}"}})", elseType)));
        ExpectSuccess("出售成功");
    }
}

TEST_F(Backpack, AVipCardIsUsedAtOnce) {
    game.wire.Answer("/mp/tMemberBack/useVip");
    OpenDetailOf(Stack("5", "2"));
    Tap("useBtn");
    EXPECT_THAT(game.wire.Bodies("/mp/tMemberBack/useVip"), ElementsAre(R"({"vipId":2})"));
    ExpectSuccess("使用成功");
}

TEST_F(Backpack, AGiftIsCheckedAndStaysOpenUntilItSucceeds) {
    constexpr auto Gift = "/mp/tMemberBack/transferVip";
    game.wire.Refuse(Gift, "该玩家不存在");
    OpenDetailOf(Stack("5", "2"));
    Tap("giveBtn");
    // The checks run in order: a count of 0 is reported even though the id is empty too, then an
    // id of blanks. Just the third pair reaches the server, with its nine digits cut to seven.
    const char* cases[][3] = {{"0", "", "数量不能为0"}, {"2", "  ", "id不能为空"}, {"2", "123456789", "该玩家不存在"}};
    for (const auto& [count, id, toast] : cases) {
        game.Type("countInput/input", count);
        game.Type("idInput", id);
        Tap("sureBtn");
        EXPECT_THAT(game.TakeToasts(), ElementsAre(toast));
    }
    EXPECT_THAT(game.wire.Bodies(Gift), ElementsAre(R"({"inviteCode":"1234567","num":2,"vipId":2})"));

    game.wire.Answer(Gift);
    // Nothing is typed again: the refused gift left the pop-up open with its entries, and it did
    // not reload the list, or the count in ExpectSuccess would be 2.
    Tap("sureBtn");
    ExpectSuccess("转增成功");
}

} // namespace
