/*
 * Sets up the process's platform services and its window, runs the frame loop and takes everything
 * down again. The constructor installs the services and follows the window's state; `Run` then
 * shows the window and calls `Step` from a timer until a quit is asked for. State that the static
 * functions need lives in one shared `RunState`, so they work without a reference to the
 * `Application`.
 */
#include "engine/app/Application.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"
#include "engine/data/StoredSettings.h"
#include "engine/quick/Node.h"
#include "engine/quick/Window.h"
#include "engine/scene/Stage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <utility>

inline namespace Engine {
namespace {

struct RunState {
    std::filesystem::path dataFolder;
    Signal<bool> paused;
    Signal<> frameShown;
    Signal<> quitting;
    bool isPaused = false;
    bool isQuitRequested = false;
};

// The signal handler does nothing but set this flag, as little else is allowed there. The frame
// timer in `Run` polls it.
volatile std::sig_atomic_t isTerminated = 0;

/// Nothing when the process has one already, as a test program does.
std::unique_ptr<QGuiApplication> MakeGuiApplication(const std::filesystem::path& dataFolder) {
    if (QCoreApplication::instance())
        return nullptr;
    // Views are drawn on the thread that changes them.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISK_CACHE_PATH", (dataFolder / "cache/qml").c_str());
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    // `QGuiApplication` keeps references to `argc` and `argv`, so they must outlive it; hence the
    // statics.
    static int argc = 1;
    static std::string name = "ombrel";
    static std::array<char*, 2> argv{name.data()};
    return std::make_unique<QGuiApplication>(argc, argv.data());
}

// Both the window's and the application's state changes lead here, and either can mean a pause.
// The exchange lets only a real change through, so listeners do not hear the same state twice in a
// row.
void FollowPause(Qt::WindowState windowState) {
    const bool isPaused =
        windowState == Qt::WindowMinimized || QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    if (std::exchange(Shared<RunState>().isPaused, isPaused) != isPaused)
        Log::Guarded([isPaused] { Application::Paused().Emit(isPaused); });
}

} // namespace

struct Application::Toolkit {
    // Declared before the window because a window needs the application object: it is made first
    // and destroyed last.
    std::unique_ptr<QGuiApplication> gui;
    std::unique_ptr<Quick::Window> window;
};

Application::Application(const std::string& title, const std::filesystem::path& dataFolder, Platform platform)
    : _toolkit(new Toolkit{MakeGuiApplication(dataFolder), std::make_unique<Quick::Window>()}) {
    Shared<RunState>().dataFolder = dataFolder;
    StoredSettings::Open(dataFolder / "settings.ini");
    Device::Install(std::move(platform.device));
    HttpCall::SetTransport(std::move(platform.http));
    WebSocketTransport::Install(std::move(platform.sockets));
    AudioPlayer::SetOutput(std::move(platform.audio));

    Quick::Window* window = _toolkit->window.get();
    window->setTitle(QString::fromStdString(title));
    QObject::connect(window, &QWindow::windowStateChanged, window, FollowPause);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, window,
                     [window] { FollowPause(window->windowState()); });
}

Application::~Application() {
    // Listeners hear of the end while the views still exist. The views go next, then the window
    // that showed them, and `RunShutdown` comes after both. The Qt application object, if this
    // class made one, is still there throughout.
    Log::Guarded([] { Quitting().Emit(); });
    for (const View& layer : Stage::Root().Children())
        layer.Destroy();
    Quick::Node::FreeDestroyed();
    _toolkit->window.reset();
    RunShutdown();
}

int Application::Run() {
    Quick::Window& window = *_toolkit->window;
    // Nine tenths of the free screen height, at most 1500, and half as wide: 1080 gives 486 by
    // 972.
    const int height = std::min(1500, window.screen()->availableSize().height() * 9 / 10);
    window.setMinimumSize({200, 400});
    window.resize(height / 2, height);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [isFirst = true]() mutable {
        // The moment from which the player sees the game; the benchmark waits for this line.
        if (std::exchange(isFirst, false))
            Log::Debug("first frame");
        Log::Guarded([] { FrameShown().Emit(); });
    });
    window.show();

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isTerminated = 1; });

    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // Passes on the time measured since the last tick instead of assuming 16 ms, so a late tick
    // still moves the clock by the right amount. `last` lives in the closure and starts at 0, when
    // the timer was started.
    frames.callOnTimeout([&, last = qint64()]() mutable {
        const qint64 now = sinceLastFrame.nsecsElapsed();
        Step(static_cast<double>(now - std::exchange(last, now)) / 1e9);
        // Checked after the step, so a quit asked for during a frame lets that frame finish.
        if (isTerminated || IsQuitRequested())
            QCoreApplication::exit();
    });
    frames.start(16);
    return QGuiApplication::exec();
}

void Application::Step(double seconds) {
    // New behaviours are started before the clock runs. Destroyed nodes are freed only at the end,
    // once the clock and the animations are done with this frame.
    Quick::Node::StartBehaviours();
    Clock::Step(seconds);
    _toolkit->window->AdvanceAnimations();
    Quick::Node::FreeDestroyed();
}

std::filesystem::path Application::DefaultDataFolder(const std::string& name) {
    return std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
           name;
}

const std::filesystem::path& Application::DataFolder() {
    // Empty until an `Application` has been constructed.
    return Shared<RunState>().dataFolder;
}

bool Application::HasDisplay() {
    // One variable that is set and not empty is enough.
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

Signal<bool>& Application::Paused() {
    return Shared<RunState>().paused;
}

Signal<>& Application::FrameShown() {
    return Shared<RunState>().frameShown;
}

Signal<>& Application::Quitting() {
    return Shared<RunState>().quitting;
}

void Application::Quit() {
    // Only leaves a request, which `Run` acts on after its current step. Nothing here takes it
    // back.
    Shared<RunState>().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return Shared<RunState>().isQuitRequested;
}

} // namespace Engine
