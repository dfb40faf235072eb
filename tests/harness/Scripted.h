#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/device/Device.h"

#include <vector>

struct ScriptedDevice final : Device {
    std::string clipboard;
    std::vector<std::string> openedUrls;
    Reachability reachability = Reachability::LocalNetwork;
    bool isKeptAwake = false;
    Orientation orientation = Orientation::Portrait;

    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    Reachability NetworkReachability() override { return reachability; }
    void KeepScreenAwake() override { isKeptAwake = true; }
    void SetOrientation(Orientation wanted) override { orientation = wanted; }
};

/// What the player would hear, by clip name.
struct ScriptedAudio final : AudioOutput {
    std::string music;
    std::vector<std::string> sounds;
    int timesSoundsStopped = 0;
    double musicVolume = 1;
    double soundVolume = 1;

    void PlayMusic(const std::filesystem::path& file) override { music = file.stem(); }
    void StopMusic() override { music.clear(); }
    void PlaySound(const std::filesystem::path& file) override { sounds.push_back(file.stem()); }
    void StopAllSounds() override { ++timesSoundsStopped; }
    void SetMusicVolume(double volume) override { musicVolume = volume; }
    void SetSoundVolume(double volume) override { soundVolume = volume; }
};
