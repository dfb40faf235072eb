/*
 * Test doubles for the device, the Android host and the audio output, driven by their public
 * fields. A test sets the fields that calls return and reads the ones that calls fill.
 * ScriptedDevice owns its gallery and location and hands out references, so these stay valid only
 * while the device lives. The calls act at once and wait for nothing: the picker's callback, for
 * one, runs inside PickPicture.
 */
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/data/Format.h"
#include "engine/device/AndroidHost.h"
#include "engine/device/Device.h"

#include <vector>

struct ScriptedGallery final : Gallery {
    struct Saved {
        std::string png;
        std::string album;
        std::string namePattern;
    };

    /// False denies the picker and fails every save.
    bool isAllowed = true;
    /// What the player picks; empty cancels.
    std::filesystem::path picked;
    std::vector<Saved> saved;

    // The callback runs before this returns true, so the caller must be ready for it when it makes
    // the call. When denied, it never runs, and the false result is the only sign. The Lifetime is
    // not consulted.
    bool PickPicture(const std::string&, const std::string&, Lifetime, OnPicked onPicked) override {
        if (isAllowed)
            onPicked(picked);
        return isAllowed;
    }

    // A failed save leaves no entry, so the size of `saved` counts successes only.
    bool SaveToAlbum(const std::string& png, const std::string& album, const std::string& namePattern) override {
        if (isAllowed)
            saved.push_back({png, album, namePattern});
        return isAllowed;
    }
};

struct ScriptedLocation final : LocationService {
    bool isEnabled = false;
    /// What it reports between `Start` and `Stop`.
    Status statusOnceStarted = Status::Running;
    Coordinates position;
    bool isStarted = false;

    bool IsEnabledByUser() override { return isEnabled; }
    void Start(double, double) override { isStarted = true; }
    void Stop() override { isStarted = false; }
    // Starting does not imply Running: a test that sets another `statusOnceStarted` plays a
    // service that starts but gets no further.
    Status GetStatus() override { return isStarted ? statusOnceStarted : Status::Stopped; }
    // Returns the position even before Start, so the caller has to check the status itself.
    Coordinates LastPosition() override { return position; }
};

struct ScriptedDevice final : Device {
    OperatingSystem system = OperatingSystem::Desktop;
    ScriptedGallery gallery;
    ScriptedLocation location;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    Reachability reachability = Reachability::LocalNetwork;
    bool isKeptAwake = false;
    Orientation orientation = Orientation::Portrait;

    OperatingSystem System() override { return system; }
    Gallery& GetGallery() override { return gallery; }
    LocationService& GetLocation() override { return location; }
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    Reachability NetworkReachability() override { return reachability; }
    void KeepScreenAwake() override { isKeptAwake = true; }
    void SetOrientation(Orientation wanted) override { orientation = wanted; }
};

/// Answers nothing by itself: a test emits `LoginResult`.
struct ScriptedHost final : AndroidHost, VibrationPlugin {
    /// Each as its method and argument: "jumpToAD 7".
    std::vector<std::string> calls;
    bool isApkOwn = true;
    bool installerAccepts = true;

    void SdkLogin(const std::string& argument) override { calls.push_back("sdkLogin " + argument); }
    void JumpToAD(const std::string& userId) override { calls.push_back("jumpToAD " + userId); }
    // The aliasing constructor with an empty owner gives a pointer that owns nothing. Releasing it
    // does not delete this host, and it must not be used after the host is gone.
    std::shared_ptr<VibrationPlugin> MakeVibrationPlugin() override { return {std::shared_ptr<void>(), this}; }
    void Vibrate(std::int64_t milliseconds) override { calls.push_back(Format("vibrate {0}", milliseconds)); }
    void Cancel() override { calls.emplace_back("cancel"); }

    // The result goes through a reference, so `isOwn` must live until the coroutine has run.
    Task CheckApkSigner(std::filesystem::path, bool& isOwn) override {
        isOwn = isApkOwn;
        co_return;
    }

    // Keeps only the file name, so the expected entry does not depend on the folder. A refused
    // install is recorded too.
    bool InstallApk(const std::filesystem::path& apk) override {
        calls.push_back("install " + apk.filename().string());
        return installerAccepts;
    }
};

/// What the player would hear, by clip name.
struct ScriptedAudio final : AudioOutput {
    std::string music;
    std::vector<std::string> sounds;
    int timesSoundsStopped = 0;
    double musicVolume = 1;
    double soundVolume = 1;

    // Holds just the latest clip, without folder or extension: "a/main.mp3" becomes "main".
    void PlayMusic(const std::filesystem::path& file) override { music = file.stem(); }
    void PlaySound(const std::filesystem::path& file) override { sounds.push_back(file.stem()); }
    // Only counts. `sounds` keeps its entries, so a test can still see what had been played.
    void StopAllSounds() override { ++timesSoundsStopped; }
    void SetMusicVolume(double volume) override { musicVolume = volume; }
    void SetSoundVolume(double volume) override { soundVolume = volume; }
};
