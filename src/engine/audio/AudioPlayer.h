#pragma once

#include <filesystem>
#include <memory>
#include <string>

inline namespace Engine {

/// Where clips go to be heard.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayMusic(const std::filesystem::path& file) = 0;
    virtual void PlaySound(const std::filesystem::path& file) = 0;
    virtual void StopAllSounds() = 0;
    virtual void SetMusicVolume(double volume) = 0;
    virtual void SetSoundVolume(double volume) = 0;
};

/// The machine's speakers. Without an audio device it stays silent.
std::shared_ptr<AudioOutput> MakeSpeakers();

/// Music and sound effects by clip name. Volumes go from 0 to 1.
namespace AudioPlayer {

void SetOutput(std::shared_ptr<AudioOutput> output);

/// Loops the clip; when it is the one playing, it plays on.
void PlayMusic(const std::string& clip);
void PlaySound(const std::string& clip);
void StopAllSounds();
void SetMusicVolume(double volume);
void SetSoundVolume(double volume);

} // namespace AudioPlayer
} // namespace Engine
