/*
 * Looks up clips by name and passes their files to the one shared output. `SetOutput` must come
 * before any other call that reaches the output, since it is used without a check for null.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/app/Shared.h"
#include "engine/assets/ResourceLoader.h"

inline namespace Engine {
namespace AudioPlayer {
namespace {

struct Player {
    std::shared_ptr<AudioOutput> output;
    std::string music;
};

AudioOutput& Output() {
    return *Shared<Player>().output;
}

} // namespace

void SetOutput(std::shared_ptr<AudioOutput> output) {
    Shared<Player>().output = std::move(output);
}

void PlayMusic(const std::string& clip) {
    if (clip == Shared<Player>().music)
        return;
    if (const auto file = ResourceLoader::Find(AssetKind::Clip, clip)) {
        // Noted only once the file is found, so an unknown clip leaves the current music playing
        // and can be asked for again.
        Shared<Player>().music = clip;
        Output().PlayMusic(*file);
    }
}

void PlaySound(const std::string& clip) {
    if (const auto file = ResourceLoader::Find(AssetKind::Clip, clip))
        Output().PlaySound(*file);
}

void StopAllSounds() {
    Output().StopAllSounds();
}

void SetMusicVolume(double volume) {
    Output().SetMusicVolume(volume);
}

void SetSoundVolume(double volume) {
    Output().SetSoundVolume(volume);
}

} // namespace AudioPlayer
} // namespace Engine
