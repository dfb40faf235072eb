/*
 * Walks the game through the pet screens and then the spirit tree by taps, photographing panels
 * and comparing what the screen reads before an action with what it reads after. The order of the
 * helpers matters: CareForTheQilin works on whichever pet the browsing in VisitPets ended on. The
 * tree is reached through PersonalPanel from the home screen, so the pet part has to return there
 * first.
 */
#include "tour/Tours.h"

namespace {

void Press(Game& game, const std::string& path) {
    game.Tap(path);
    game.Settle();
}

/// Long enough for a fade, a flight or a toast.
void PressAndWait(Game& game, const std::string& path) {
    game.Tap(path);
    game.Advance(2.5);
}

// Takes the leading digits of the text; std::stoi throws when there are none, which fails the
// test.
int NumberOf(const Game& game, const std::string& path) {
    return std::stoi(game.TextOf(path));
}

void CareForTheQilin(Game& game) {
    Press(game, "PetPanel/exeAddBtn");
    game.Photograph("PetUpdatePanel");
    // The level announced as next before the tap must be the current one after it.
    const std::string nextLevel = game.TextOf("UpdateTip/afterText");
    PressAndWait(game, "updateBtn");
    EXPECT_EQ(game.TextOf("UpdateTip/beforeText"), nextLevel);
    Press(game, "PetUpdatePanel/closeBtn");

    const int satiety = NumberOf(game, "PetPanel/Property/numText");
    Press(game, "PetPanel/Property/actionBtn");
    Press(game, "PetFeedPanel/addBtn");
    game.Photograph("PetFeedPanel");
    PressAndWait(game, "PetFeedPanel/enterBtn");
    Press(game, "PetFeedPanel/closeBtn");
    EXPECT_GT(NumberOf(game, "PetPanel/Property/numText"), satiety);

    const int eggs = NumberOf(game, "PetPanel/countText");
    Press(game, "GetEggBtn");
    game.Photograph("GetPetEggPanel");
    PressAndWait(game, "GetPetEggPanel/enterBtn");
    EXPECT_LT(NumberOf(game, "PetPanel/countText"), eggs);
}

void VisitSeatsAndCatalogue(Game& game) {
    Press(game, "petEquipBtn");
    game.Photograph("PetSeatPanel");
    // Both numbers are read before the tap: with 50 fragments and a price of 20, the count must
    // read 30 afterwards.
    const int fragments = NumberOf(game, "PetSeat[4]/fragment/countText");
    const int price = NumberOf(game, "PetSeat[4]/activeBtnText");
    PressAndWait(game, "PetSeat[4]/activeBtn");
    EXPECT_TRUE(game.IsShown("PetSeat[4]/activeImg"));
    EXPECT_EQ(NumberOf(game, "PetSeat[4]/fragment/countText"), fragments - price);

    // The lottery leads out to the home screen, with the seats still open above it.
    PressAndWait(game, "PetSeatPanel/prizeBtn");
    PressAndWait(game, "PrizePanel/closeBtn");
    QuietHome(game);
    Press(game, "PetSeatPanel/closeBtn");
    PressAndWait(game, "NavigationPanel/lsBtn");

    Press(game, "petTypeBtn");
    EXPECT_EQ(game.Count("PetCard"), 6);
    game.Photograph("PetTypeMapPanel");
    Press(game, "PetTypeMapPanel/closeBtn");
}

void VisitPets(Game& game) {
    game.Photograph("PetPanel");
    Press(game, "PetPanel/exeAddBtn");
    game.Photograph("PetUpdatePanel-ox");
    Press(game, "PetUpdatePanel/closeBtn");
    // The counter just names the pictures, PetPanel-6 down to PetPanel-2; the five presses on
    // leftBtn do the moving.
    for (int pet = 6; pet >= 2; --pet) {
        Press(game, "PetPanel/leftBtn");
        game.Photograph(Format("PetPanel-{0}", pet));
        if (pet == 4) {
            PressAndWait(game, "PetPanel/activeBtn");
            EXPECT_THAT(game.TextOf("PetPanel/timeText"), HasSubstr("29天"));
        }
    }
    CareForTheQilin(game);
    VisitSeatsAndCatalogue(game);
}

void VisitTree(Game& game) {
    game.Photograph("MySpiritTreePanel");
    // Drops older toasts, so that the check for none further down covers just the taps on the
    // fruits.
    game.TakeToasts();
    const int fruits = NumberOf(game, "fruitNumText");
    const int aura = NumberOf(game, "auraNumText");
    Press(game, "fruitTemplate[0]/actionBtn");
    // The aura starts over whenever a fruit ripens.
    const int ripened = NumberOf(game, "auraNumText") < aura ? 1 : 0;
    // With 5 fruits and an aura of 80, an aura of 3 after the tap means that one ripened, so the
    // count must be below 6; an aura of 85 means none did, and it must be below 5.
    EXPECT_LT(NumberOf(game, "fruitNumText"), fruits + ripened);
    PressAndWait(game, "getFruitBtn");
    // One more may have ripened while the 2.5 seconds ran.
    EXPECT_LE(NumberOf(game, "fruitNumText"), 1);
    EXPECT_THAT(game.TakeToasts(), IsEmpty());

    Press(game, "MySpiritTreePanel/infoBtn");
    game.Photograph("TreeRulePanel");
    Press(game, "TreeRulePanel/closeBtn");

    Press(game, "contributionListBtn");
    game.Settle();
    game.Photograph("SpiritTreeRecordPanel");
    const std::string id = game.TextOf("SpiritTreeRecordPanel/rowTemplate[2]/idText");
    // Types what follows the colon: "ID:100007" becomes "100007". Without a colon, npos + 1 wraps
    // round to 0 and the whole text is typed.
    game.Type("SpiritTreeRecordPanel/searchIdInput", id.substr(id.find(':') + 1));
    Press(game, "SpiritTreeRecordPanel/searchBtn");
    EXPECT_EQ(game.Count("SpiritTreeRecordPanel/rowTemplate"), 1);
    EXPECT_EQ(game.TextOf("SpiritTreeRecordPanel/idText"), id);
    Press(game, "SpiritTreeRecordPanel/closeBtn");
    Press(game, "MySpiritTreePanel/closeBtn");
}

} // namespace

void TourPets(Game& game, LocalServer&) {
    PressAndWait(game, "NavigationPanel/lsBtn");
    VisitPets(game);
    PressAndWait(game, "NavigationPanel/dtBtn");

    Press(game, "MainPanel/userInfoBtn");
    PressAndWait(game, "PersonalPanel/treeBtn");
    VisitTree(game);
    Press(game, "PersonalPanel/closeBtn");
}

TEST(Tour, Pets) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourPets(game, server);
}
