#include "tour/Tours.h"

namespace {

TEST(Cultivation, Tour) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourCultivation(game, server);
}

} // namespace
