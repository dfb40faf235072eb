#pragma once

#include "core/BuildSettings.h"
#include "core/UIManager.h"
#include "engine/app/Application.h"
#include "harness/Scripted.h"
#include "harness/Sockets.h"
#include "harness/TempFolder.h"
#include "harness/Wire.h"

#include <gmock/gmock.h>

#include <set>

class LocalServer;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The real game in a window without a screen, on a clock that only the test moves. It starts with no panel open and
/// the built package at hand. An error in the log that the test did not expect fails it.
///
/// A path names shown views, each somewhere inside the one before: "MarketPanel/rowTemplate[2]/buyBtn". A copy of a
/// template bears the template's name. Asking for a view that is not shown throws.
class Game {
public:
    struct Options {
        /// Requests that have no script go to it, each answered before the next frame, and its clock follows the
        /// game's.
        LocalServer* server = nullptr;
        /// By default a fresh one. Give the same to two games, one after the other, for a restart.
        std::filesystem::path dataFolder;
        std::function<void(BuildSettings&)> changeSettings;
        Vec2 windowSize{750, 1500};
        /// Makes `host` the Android host. Otherwise there is the stand-in with a server, and none without.
        bool scriptedHost = false;
    };

    static constexpr double FrameSeconds = 1.0 / 60;

    Game() : Game(Options()) {}
    explicit Game(LocalServer& server) : Game(Options{.server = &server}) {}
    explicit Game(const Options& options);
    ~Game();

    /// Gets a token from the local server and the player's record, without any screen.
    void SignIn();

    /// Opens a panel and waits for its pop-in.
    template <class T>
    T& Open(PanelLayer layer = PanelLayer::PopUI, typename T::DataType data = {}) {
        if (!PanelService::Open<T>(layer, std::move(data)))
            throw std::runtime_error(Format("{0} did not open", T::Name));
        Settle();
        return *PanelService::Get<T>();
    }

    void Frame(double seconds = FrameSeconds);
    /// The seconds that the last frame spent in the game itself: its step and the events it took, without the waits for
    /// the server. Drawing lays the window out.
    [[nodiscard]] double LastFrameWork() const { return _lastFrameWork; }
    /// Draws the window as the screen would show it.
    void Draw();
    void Advance(double seconds);
    /// Long enough for a debounce, a pop-in and a few answers in a row.
    void Settle() { Advance(0.4); }
    /// Throws when it has not happened within that much game time.
    void AdvanceUntil(const std::function<bool()>& isDone, double atMostSeconds = 10);
    /// Lets real sockets and child processes work, with the game's clock standing still.
    void AwaitOutside(const std::function<bool()>& isDone);

    /// Scrolls to the button and taps it, then steps one frame. Throws when something else takes the tap.
    void Tap(const std::string& path);
    /// The same for the front-most button that shows this text.
    void TapText(const std::string& text, const std::string& within = "");
    /// False when the button is covered.
    [[nodiscard]] bool TryTap(const std::string& path);
    [[nodiscard]] bool TryTap(const View& button) { return Tap(button); }
    void TapAt(Vec2 worldPosition);
    /// Taps the input, and replaces its text as an input method would.
    void Type(const std::string& path, const std::string& text);
    /// False when the input did not take the focus.
    bool TryType(const View& input, const std::string& text);
    /// Opens a drop-down and taps an option.
    void Choose(const std::string& path, int index);
    /// From the view's centre, with y up; it comes to rest before it lets go.
    void Drag(const std::string& path, Vec2 by);
    void DragAt(Vec2 worldStart, Vec2 by, int moves = 10);
    /// Positive notches go down the list.
    void Wheel(const std::string& path, int notches);
    /// Wheels to the end of the list, and once more.
    void ScrollPastEnd(const std::string& path);
    void SetPaused(bool isPaused);

    /// Every button, or every text input, that is shown now, for play at random.
    [[nodiscard]] std::vector<View> ShownButtons() const;
    [[nodiscard]] std::vector<View> ShownInputs() const;

    [[nodiscard]] std::vector<View> FindAll(const std::string& path) const;
    [[nodiscard]] View Find(const std::string& path) const;
    [[nodiscard]] bool IsShown(const std::string& path) const { return !FindAll(path).empty(); }
    [[nodiscard]] std::size_t Count(const std::string& path) const { return FindAll(path).size(); }
    /// Of a label, an input or a button.
    [[nodiscard]] std::string TextOf(const std::string& path) const;
    /// Every text that is shown inside the view.
    [[nodiscard]] std::vector<std::string> Texts(const std::string& path) const;
    /// The picture's path or URL.
    [[nodiscard]] std::string PictureOf(const std::string& path) const;
    [[nodiscard]] std::string AnimationOf(const std::string& path) const;
    [[nodiscard]] bool IsInteractable(const std::string& path) const;
    [[nodiscard]] bool IsChosen(const std::string& path) const;
    /// Its width on the screen, every scale and stretch above it included.
    [[nodiscard]] double ShownWidth(const std::string& path) const;
    /// How the view swings on screen while the clock moves by `seconds`, a millisecond at a time: for each swing out
    /// (+) or back (-) past its width at the start, the furthest it went, as a share of that width.
    [[nodiscard]] std::vector<double> Swings(const std::string& path, double seconds);
    /// The toasts that have come since the last call.
    std::vector<std::string> TakeToasts();

    /// Draws the window into build/gallery/NAME.png, and checks that its text is large enough to read and its buttons
    /// to tap.
    void Photograph(const std::string& name);
    /// The colour of the window there.
    [[nodiscard]] Color ColorAt(Vec2 worldPosition);

    /// Lets errors pass that hold this text. The test fails unless at least one comes.
    void ExpectError(const std::string& text) { _expectedErrors[text] = true; }
    /// The same for errors that need not come.
    void AllowError(const std::string& text) { _expectedErrors[text] = false; }

    Wire wire;
    Sockets sockets;
    ScriptedDevice device;
    ScriptedHost host;
    ScriptedAudio audio;
    std::vector<std::string> log;
    /// Every panel that has been on screen at the end of a frame, by name.
    std::set<std::string> shownPanels;
    /// The names of the photographs taken, in order.
    std::vector<std::string> photographs;

private:
    bool Tap(const View& button);
    void CollectToasts();
    void NoteShownPanels();
    void SyncServerClock();
    void ReportAbandonedSocket();

    TempFolder _folder;
    LocalServer* _server;
    double _secondsOwedToServer = 0;
    double _lastFrameWork = 0;
    bool _hasServerTimePassed = false;
    std::vector<std::string> _errors;
    std::map<std::string, bool> _expectedErrors;
    std::vector<std::string> _toasts;
    Scope _alive;
    std::unique_ptr<Application> _application;
};
