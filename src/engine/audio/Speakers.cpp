/*
 * Plays music and sounds through SDL_mixer, opening the device at the first clip. The outcome of
 * that one attempt is kept in `_isOpen`, and the other methods do nothing with the mixer unless it
 * succeeded. Volumes are stored at any time and applied as soon as there is a device.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/app/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>

inline namespace Engine {
namespace {

constexpr int AllChannels = -1;

class Speakers final : public AudioOutput {
public:
    ~Speakers() override {
        if (_isOpen != true)
            return;
        // Clips must be freed while the mixer is still open; the members' own destructors would
        // run only after this body.
        _music.reset();
        _sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    void PlayMusic(const std::filesystem::path& file) override {
        if (!Open())
            return;
        // The new music is loaded before the old is freed. It then loops without end, after a
        // fade-in of 400 milliseconds.
        _music.reset(Mix_LoadMUS(file.c_str()));
        if (!_music || Mix_FadeInMusic(_music.get(), -1, 400) != 0)
            Log::Error("Cannot play {0}: {1}", file.stem().string(), Mix_GetError());
    }

    void PlaySound(const std::filesystem::path& file) override {
        if (!Open())
            return;
        // Decoded sounds are kept for the life of the object, since the mixer plays from their
        // memory without a copy. A failed load leaves an empty entry, so the next call tries
        // again.
        auto& sound = _sounds[file];
        if (!sound)
            sound.reset(Mix_LoadWAV(file.c_str()));
        if (sound)
            Mix_PlayChannel(AllChannels, sound.get(), 0);
        else
            Log::Error("Cannot play {0}: {1}", file.stem().string(), Mix_GetError());
    }

    void StopAllSounds() override {
        if (_isOpen == true)
            Mix_HaltChannel(AllChannels);
    }

    void SetMusicVolume(double volume) override {
        _musicVolume = volume;
        ApplyVolumes();
    }

    void SetSoundVolume(double volume) override {
        _soundVolume = volume;
        ApplyVolumes();
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    };

    /// Tried once, at the first clip, since looking for a device can take a while.
    bool Open() {
        if (!_isOpen) {
            // Has to precede `SDL_Init`, and leaves SIGINT and SIGTERM to the program.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            _isOpen = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
            // At most 16 sounds are heard at once.
            if (*_isOpen)
                Mix_AllocateChannels(16);
            else
                Log::Debug("No audio device, so the game runs silent: {0}", SDL_GetError());
            // Brings in volumes that were set before the device was open.
            ApplyVolumes();
        }
        return *_isOpen;
    }

    void ApplyVolumes() const {
        if (_isOpen != true)
            return;
        // Scales 0 to 1 onto the mixer's range of 0 to 128, so 0.5 becomes 64.
        Mix_VolumeMusic(static_cast<int>(_musicVolume * MIX_MAX_VOLUME));
        Mix_Volume(AllChannels, static_cast<int>(_soundVolume * MIX_MAX_VOLUME));
    }

    // Empty until the first attempt, then its result. Comparing with `true` covers both the
    // untried and the failed case.
    std::optional<bool> _isOpen;
    double _musicVolume = 1;
    double _soundVolume = 1;
    std::unique_ptr<Mix_Music, Free> _music;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> _sounds;
};

} // namespace

std::shared_ptr<AudioOutput> MakeSpeakers() {
    return std::make_shared<Speakers>();
}

} // namespace Engine
