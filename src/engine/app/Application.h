#pragma once

#include "engine/app/Signal.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"

#include <filesystem>

inline namespace Engine {

/// What the engine stands on. Tests put scripted ones in place of the machine's own.
struct Platform {
    std::shared_ptr<Device> device;
    std::shared_ptr<HttpTransport> http;
    std::shared_ptr<AudioOutput> audio;
    std::shared_ptr<WebSocketTransport> sockets;
};

/// The window and the main loop. There is one at a time, and all that is `Shared` ends with it.
class Application {
public:
    /// `dataFolder` holds all that the application stores.
    Application(const std::string& title, const std::filesystem::path& dataFolder, Platform platform);
    ~Application();

    /// Opens the window and steps frames in real time until the application quits. Returns the exit code.
    int Run();
    /// One frame of that length.
    void Step(double seconds);

    static std::filesystem::path DefaultDataFolder(const std::string& name);
    static const std::filesystem::path& DataFolder();
    /// False when there is no screen to open a window on.
    static bool HasDisplay();

    /// Sent with true when the window is minimised or the application suspended, and with false when it is back.
    static Signal<bool>& Paused();
    /// Sent each time the window has shown a new frame. Only a real window sends it.
    static Signal<>& FrameShown();
    /// Sent once, before the views are destroyed.
    static Signal<>& Quitting();
    static void Quit();
    static bool IsQuitRequested();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> _toolkit;
};

} // namespace Engine
