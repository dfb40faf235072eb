/*
 * Restores the music and sound switches from device storage and applies them as volumes of 0 or 1;
 * later changes are stored here too.
 */
#include "model/GameDataModel.h"

#include "core/OmbrelApp.h"
#include "core/Storage.h"
#include "engine/audio/AudioPlayer.h"

#include <utility>

inline namespace Model {
namespace {

constexpr const char* MusicKey = "IsMusic";
constexpr const char* SoundKey = "IsSound";

// A key that was never stored reads as 1, so it counts as on.
bool IsStoredOn(const char* key) {
    return GetUtility<Storage>().GetInt(key, 1) == 1;
}

void Switch(bool& field, const char* key, bool isOn) {
    // Compares with the old value, so setting the same state again writes nothing.
    if (std::exchange(field, isOn) != isOn)
        GetUtility<Storage>().SaveInt(key, isOn ? 1 : 0);
}

} // namespace

void GameDataModel::Init() {
    SetIsMusic(IsStoredOn(MusicKey));
    SetIsSound(IsStoredOn(SoundKey));
    AudioPlayer::SetSoundVolume(_isSound ? 1 : 0);
    AudioPlayer::SetMusicVolume(_isMusic ? 1 : 0);
}

void GameDataModel::SetIsMusic(bool isOn) {
    Switch(_isMusic, MusicKey, isOn);
}

void GameDataModel::SetIsSound(bool isOn) {
    Switch(_isSound, SoundKey, isOn);
}

} // namespace Model
