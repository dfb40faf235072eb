#include "tour/Tours.h"

TEST(HomeTour, Runs) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    game.Advance(6);
    game.Photograph("MainPanel");
}
