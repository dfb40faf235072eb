#pragma once

#include "harness/Game.h"
#include "harness/LocalServer.h"

// A tour starts and ends on the default player's home screen, with no pop-up open. By taps alone it opens each panel of
// its feature, does the main actions against the local server, and photographs what it sees.

/// Logs in, opens the home screen and makes it quiet.
void GoHome(Game& game);
/// For a home screen that has just opened: switches the auto-attack off, so that no balance changes by itself, and taps
/// away whatever greets the player.
void QuietHome(Game& game);

/// Boots as a player does, with the package's download, and closes the notice that covers the login screen.
void BootToLogin(Game& game);
/// From there, reads the articles and taps its way in.
void LogInByTaps(Game& game);

void TourAnnouncements(Game& game, LocalServer& server);

/// A number of the right length that the real-name check takes.
inline constexpr const char* IdCardNumber = "110101199001010000";
/// Fills in the real-name panel that is open, asks the server for the code to the phone, and sends it all.
void EnterRealName(Game& game, LocalServer& server);

void TourHome(Game& game, LocalServer& server);

void TourAccount(Game& game, LocalServer& server);

void TourRoomGames(Game& game, LocalServer& server);

void TourPoolAndRankings(Game& game, LocalServer& server);

void TourMarket(Game& game, LocalServer& server);

void TourRewards(Game& game, LocalServer& server);

void TourPets(Game& game, LocalServer& server);

void TourCultivation(Game& game, LocalServer& server);

void TourSocial(Game& game, LocalServer& server);
