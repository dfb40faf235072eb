/*
 * Walks the cultivation screens against a local server, first as a full tour, then along two ways
 * to the market.
 */
#include "tour/Tours.h"

namespace {

TEST(Cultivation, Tour) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourCultivation(game, server);
}

TEST(Cultivation, TheRecipesCloseOnTheWayToTheMarketAndTheQuantityStaysOpen) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    for (const auto& [opener, popUp, marketBtn, staysOpen] :
         {std::tuple{"refiningDanBtn", "SelectDanPanel", "marketBtn", false},
          {"upDan/danBtn[0]/_danBtn", "SelectNumPanel", "markBtn", true}}) {
        // Both rounds share one game, so the second starts from the market the first one opened.
        for (const auto* button : {"ldBtn", opener, marketBtn}) {
            game.Tap(button);
            game.Advance(0.6);
        }
        EXPECT_TRUE(game.IsShown("ChooseMarketPanel"));
        EXPECT_FALSE(game.IsShown("RefiningDanPanel"));
        EXPECT_EQ(game.IsShown(popUp), staysOpen);
    }
}

} // namespace
