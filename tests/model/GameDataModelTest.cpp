/*
 * Checks how the music and sound switches are stored and how they set the volumes at a start. A
 * restart is played by closing the block of one Game and building another over the same
 * TempFolder.
 */
#include "model/GameDataModel.h"

#include "core/OmbrelApp.h"
#include "engine/data/StoredSettings.h"
#include "harness/Game.h"

namespace {

TEST(GameDataModel, StartsWithBothSwitchesOnAndStoresThat) {
    const Game game;
    EXPECT_TRUE(GetModel<GameDataModel>().IsMusic());
    EXPECT_TRUE(GetModel<GameDataModel>().IsSound());
    EXPECT_EQ(StoredSettings::GetInt("IsMusic"), 1);
    EXPECT_EQ(StoredSettings::GetInt("IsSound"), 1);
}

TEST(GameDataModel, ASwitchThatIsOffSilencesTheNextStart) {
    const TempFolder folder;
    {
        const Game game({.dataFolder = folder.Path()});
        GetModel<GameDataModel>().SetIsMusic(false);
        // The switch alone leaves the running volume at 1; the next start reads the stored value
        // and sets it to 0.
        EXPECT_EQ(game.audio.musicVolume, 1);
    }
    const Game game({.dataFolder = folder.Path()});
    EXPECT_FALSE(GetModel<GameDataModel>().IsMusic());
    EXPECT_EQ(game.audio.musicVolume, 0);
    EXPECT_EQ(game.audio.soundVolume, 1);
}

TEST(GameDataModel, AnyStoredValueButOneIsOffAndStaysAsItIs) {
    const TempFolder folder;
    {
        const Game game({.dataFolder = folder.Path()});
        // Stored past the model. The next start takes 2 as off, yet leaves the 2 in place instead
        // of writing 0.
        StoredSettings::SetInt("IsSound", 2);
    }
    const Game game({.dataFolder = folder.Path()});
    EXPECT_FALSE(GetModel<GameDataModel>().IsSound());
    EXPECT_EQ(game.audio.soundVolume, 0);
    EXPECT_EQ(StoredSettings::GetInt("IsSound"), 2);
}

} // namespace
