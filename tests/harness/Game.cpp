/*
 * Runs the application one frame at a time on a clock that only the test moves, plays the user's
 * part with Qt mouse, wheel and key events, and reads results back from the shown items. A frame
 * first waits for the network and hands owed time to the server, then steps the application,
 * delivers events, lays the window out and records toasts and panels. Most input methods end with
 * a frame, so a query right after them sees the outcome. Queries resolve a path from the stage's
 * root on every call. Logged errors pile up and are judged in the destructor.
 */
#include "harness/Game.h"

#include "core/GameManage.h"
#include "core/OmbrelApp.h"
#include "core/Startup.h"
#include "core/assets/RemoteAssetModule.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/data/QtText.h"
#include "engine/quick/Items.h"
#include "engine/quick/Window.h"
#include "engine/scene/Stage.h"
#include "harness/LocalServer.h"

#include "command/AccountCommands.h"
#include "command/PlayerCommands.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

namespace {

Quick::Window& TheWindow() {
    return Quick::Window::Instance();
}

/// Drawing every frame would only slow the tests down; `Photograph` draws when one wants to look.
struct DrawsOnDemand final : QObject {
    using QObject::QObject;
    // Returning true stops the event here, so the window never acts on its update requests. Other
    // events pass through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// The aliasing constructor with an empty owner gives a pointer that never deletes the object. The
// object must therefore outlive every copy of it.
template <class T>
std::shared_ptr<T> Borrowed(T& object) {
    return {std::shared_ptr<void>(), &object};
}

/// Back to front.
void ForEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible()) {
            visit(child);
            ForEachShown(child, visit);
        }
    }
}

/// Where a view sits, by the names of its nearest named ancestors.
std::string PathOf(const QQuickItem* item) {
    std::string path;
    // The item itself counts if it is named, and unnamed items are passed over. A "buyBtn" in an
    // unnamed box in "rowTemplate" gives "rowTemplate/buyBtn" and the climb goes on to a third
    // name.
    for (int names = 0; item && names < 3; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) {
            path = item->objectName().toStdString() + (path.empty() ? "" : "/" + path);
            ++names;
        }
    }
    return path;
}

/// Holds what is on screen to the look's rules, in units of the reference: no text under 22 px, even when it shrinks
/// to fit, and nothing to tap under 64 px.
void ExpectReadableAndTappable(const std::string& picture) {
    constexpr double SmallestText = 22;
    constexpr double SmallestTarget = 64;
    ForEachShown(&TheWindow().Canvas(), [&](QQuickItem* item) {
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
            if (item->property("text").toString().trimmed().isEmpty())
                return;
            // A text that may shrink is judged by the smallest size it may reach, not by its
            // nominal font. A text input has no such mode, so its property reads as 0 and its font
            // size is taken.
            const bool shrinks = item->property("fontSizeMode").toInt() != 0;
            const int size = shrinks ? item->property("minimumPixelSize").toInt()
                                     : item->property("font").value<QFont>().pixelSize();
            EXPECT_GE(size, SmallestText)
                << picture << ": " << PathOf(item) << " \"" << item->property("text").toString().toStdString() << '"';
        } else if (const auto* button = qobject_cast<Quick::TappableItem*>(item);
                   button && button->isEnabled() && button->property("interactable").toBool()) {
            EXPECT_TRUE(button->width() >= SmallestTarget && button->height() >= SmallestTarget)
                << picture << ": " << PathOf(item) << " is " << button->width() << " × " << button->height();
        }
    });
}

/// What the window does before it draws.
void LayOut(QQuickItem* item) {
    // Children go first, so that an item that sizes itself by its content is polished after that
    // content.
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible())
            LayOut(child);
    }
    item->ensurePolished();
}

void ProcessEvents() {
    QCoreApplication::processEvents();
    // Objects released with deleteLater are not freed by processEvents when no event loop is
    // running. Sending the event for a null receiver frees them all now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint CentreOf(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

// World positions start at the canvas centre with y up, while window positions start at the top
// left with y down. On an unscaled canvas of 750 by 1500 in the window's corner, (100, 200)
// becomes (475, 550).
QPoint InWindow(Vec2 worldPosition) {
    const QQuickItem& canvas = TheWindow().Canvas();
    return canvas.mapToScene(canvas.boundingRect().center() + QPointF(worldPosition.x, -worldPosition.y)).toPoint();
}

void ScrollIntoView(const QQuickItem* item) {
    // Lists can be nested, so every one above the item is scrolled, innermost first. The position
    // is measured anew for each, after the inner ones have moved.
    for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        const double y = item->mapToItem(list, item->boundingRect().center()).y();
        // How far the centre lies outside the band that ends 10 units from either edge. In a list
        // 400 high, y = 450 is held to 390 and the list scrolls by 60; y = -5 is held to 10 and it
        // scrolls by -15; anything between 10 and 390 stays put.
        const double beyond = y - std::max(10.0, std::min(y, list->height() - 10));
        if (beyond != 0)
            list->setProperty("contentY", list->property("contentY").toDouble() + beyond);
    }
}

// No value means that the view is not of a kind that shows text, which differs from a label or
// input that is empty.
std::optional<std::string> TextShownBy(const View& view) {
    if (Text::Fits(view))
        return Text(view.Item()).GetText();
    if (view.Item()->inherits("QQuickTextInput") || InputField::Fits(view))
        return view.Property<std::string>("text");
    return std::nullopt;
}

/// The loaders serve until the container is built and installs its own. A boot starts the package afresh.
void MountBuiltPackage() {
    RemoteAssetModule::DefaultPackage().Initialize({.playMode = PackagePlayMode::EditorSimulation});
    for (const auto kind : {AssetKind::Template, AssetKind::Clip, AssetKind::Skeleton}) {
        ResourceLoader::Install(kind, [kind](const std::string& name) {
            const AssetHandle file = RemoteAssetModule::DefaultPackage().LoadAsset(kind, name);
            return file ? std::optional(*file) : std::nullopt;
        });
    }
}

} // namespace

Game::Game(const Options& options) : _server(options.server) {
    // Subscribed before anything else starts, so that errors during the boot are caught as well.
    Log::Written().Subscribe(_alive.Current(), [this](Log::Level level, const std::string& line) {
        log.push_back(line);
        if (level == Log::Level::Error)
            _errors.push_back(line);
    });
    // A fixed seed, so that each run draws the same random numbers.
    Random::Seed(1);
    // This is static and would otherwise carry over from an earlier game in the same process.
    GameManage::CurPanel.clear();
    BuildSettings settings = BuildSettings::Load(_server ? _server->SettingsFile() : "");
    // Comes after loading, so that the test's changes win over the file, and before the settings
    // are first used.
    if (options.changeSettings)
        options.changeSettings(settings);
    if (_server) {
        wire.UseNetwork(MakeNetworkTransport(settings.caFile), [this] { SyncServerClock(); });
        sockets.UseNetwork(MakeWebSocketTransport());
    }
    // Leaving the home screen at the wrong moment is nobody's fault.
    AllowError("the connect was cancelled");

    _application =
        std::make_unique<Application>("Ombrel", options.dataFolder.empty() ? _folder.Path() : options.dataFolder,
                                      Platform{Borrowed(device), Borrowed(wire), Borrowed(audio), Borrowed(sockets)});
    // The window owns the filter as its parent.
    TheWindow().installEventFilter(new DrawsOnDemand(&TheWindow()));
    TheWindow().resize(qRound(options.windowSize.x), qRound(options.windowSize.y));
    TheWindow().show();
    TheWindow().requestActivate();
    PrepareGame(settings);
    if (options.scriptedHost)
        AndroidHost::Install(Borrowed(host));
    MountBuiltPackage();
    Frame();
}

Game::~Game() {
    // The application goes first, while the borrowed devices and the log subscription are still
    // alive. Errors from its teardown, and from the deletions processed next, are thus judged too.
    _application.reset();
    ProcessEvents();
    const auto holds = [](const std::string& error, const std::string& text) { return error.find(text) != error.npos; };
    for (const auto& [text, isRequired] : _expectedErrors) {
        // Errors match by substring, so one expectation can cover several errors. An allowed text
        // that never came is passed over here.
        if (isRequired && std::ranges::none_of(_errors, [&](const auto& error) { return holds(error, text); }))
            ADD_FAILURE() << "No error was logged with: " << text;
    }
    for (const std::string& error : _errors) {
        if (std::ranges::none_of(_expectedErrors, [&](const auto& expected) { return holds(error, expected.first); }))
            ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
}

void Game::SignIn() {
    SendCommand<MyCommandList::DoMoLoginCommand>("100000");
    // The frame waits for the login to be answered before it steps, so the request for the
    // player's record goes out after the token is in.
    Frame();
    SendCommand<MyCommandList::GetUserInfoCommand>();
    Frame();
}

void Game::Frame(double seconds) {
    // Waiting here in real time makes an answer arrive in the same game frame however slow the
    // machine is.
    AwaitOutside([this] { return !wire.IsNetworkBusy(); });
    _secondsOwedToServer += seconds;
    // The server's clock is moved in portions of a tenth of a second or more, about every sixth
    // frame at the usual rate, to save a request per frame.
    if (_secondsOwedToServer >= 0.1)
        SyncServerClock();
    ReportAbandonedSocket();
    // The flag is cleared as it is read, so that only the first exchange after the server's clock
    // moved is told of it.
    sockets.Exchange(std::exchange(_hasServerTimePassed, false), [this](const auto& isDone) { AwaitOutside(isDone); });
    // Started after the waits and read before the layout, so that neither counts as the game's own
    // work.
    QElapsedTimer work;
    work.start();
    _application->Step(seconds);
    ProcessEvents();
    _lastFrameWork = static_cast<double>(work.nsecsElapsed()) / 1e9;
    // Nothing draws the window between frames, so sizes and positions would be stale for the
    // queries and taps that follow.
    LayOut(&TheWindow().Canvas());
    CollectToasts();
    NoteShownPanels();
}

void Game::Draw() {
    (void)TheWindow().grabWindow();
    Application::FrameShown().Emit();
}

// Also called by the network transport, when less than a tenth may be owed. After seven usual
// frames 0.11667 s are owed: 116 ms are sent and the remaining 0.00067 s wait for the next call,
// so rounding never adds up. Without a server the time is just written off.
void Game::SyncServerClock() {
    // The server counts whole milliseconds; the rest stays owed.
    const double due = std::floor(_secondsOwedToServer * 1000) / 1000;
    _secondsOwedToServer -= due;
    if (_server && due > 0) {
        // Must precede the clock, so that the server no longer has the abandoned socket when its
        // time passes.
        ReportAbandonedSocket();
        _server->Advance(due);
        _hasServerTimePassed = true;
    }
}

/// The server would notice by itself, but perhaps only after one more blow.
void Game::ReportAbandonedSocket() {
    if (sockets.TakeAbandoned())
        _server->DropSockets();
}

void Game::Advance(double seconds) {
    // Rounds to whole frames: 0.4 s makes 24, and less than half a frame makes none.
    for (int frames = qRound(seconds / FrameSeconds); frames > 0; --frames)
        Frame();
}

void Game::AdvanceUntil(const std::function<bool()>& isDone, double atMostSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // again after each frame before the limit is looked at.
    for (const double end = Clock::Now() + atMostSeconds; !isDone(); Frame()) {
        if (Clock::Now() > end)
            throw std::runtime_error(Format("What the test waits for did not happen within {0} s", atMostSeconds));
    }
}

void Game::AwaitOutside(const std::function<bool()>& isDone) {
    if (isDone())
        return;
    QTimer wakeUp; // for what ends without an event of its own
    wakeUp.start(20);
    // This limit runs in real time, since the game's clock stands still here. The timer wakes the
    // blocking wait below every 20 ms, so that both the condition and the limit are checked even
    // when nothing arrives.
    for (const QDeadlineTimer giveUp(60'000); !isDone();) {
        if (giveUp.hasExpired())
            throw std::runtime_error("The outside did not answer");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool Game::Tap(const View& button) {
    const auto* tappable = qobject_cast<Quick::TappableItem*>(button.Item());
    if (!tappable)
        throw std::runtime_error(button.Name() + " is not a button");
    // Scrolling and aiming both need final geometry, so the layout comes first.
    LayOut(&TheWindow().Canvas());
    ScrollIntoView(tappable);
    // The tap may destroy the button, and its connection with it. The flag is shared with the
    // handler, so it can be read afterwards in any case.
    const auto wasTapped = std::make_shared<bool>(false);
    // The click goes to the window, which picks the receiver. Only this signal tells whether it
    // was the button or something lying over it.
    const auto watch = QObject::connect(tappable, &Quick::TappableItem::tapped, [wasTapped] { *wasTapped = true; });
    QTest::mouseClick(&TheWindow(), Qt::LeftButton, {}, CentreOf(tappable));
    QObject::disconnect(watch);
    Frame();
    return *wasTapped;
}

bool Game::TryTap(const std::string& path) {
    return Tap(Find(path));
}

void Game::Tap(const std::string& path) {
    if (!TryTap(path))
        throw std::runtime_error("Something else took the tap on " + path);
}

void Game::TapText(const std::string& text, const std::string& within) {
    QQuickItem* button = nullptr;
    // The walk runs back to front and later matches replace earlier ones, so the front-most is
    // left at the end. An empty `within` searches the whole stage.
    ForEachShown(Find(within).Item(), [&](QQuickItem* item) {
        if (TextShownBy(View(item)) != text)
            return;
        // The text usually sits in a label inside the button, so this climbs to the nearest
        // tappable item. A text outside any button ends at null and leaves the earlier match in
        // place.
        while (item && !qobject_cast<Quick::TappableItem*>(item))
            item = item->parentItem();
        button = item ? item : button;
    });
    if (!button || !Tap(View(button)))
        throw std::runtime_error("No button that can be tapped reads " + text);
}

void Game::TapAt(Vec2 worldPosition) {
    QTest::mouseClick(&TheWindow(), Qt::LeftButton, {}, InWindow(worldPosition));
    Frame();
}

void Game::Type(const std::string& path, const std::string& text) {
    if (!TryType(Find(path), text))
        throw std::runtime_error(path + " did not take the focus");
}

bool Game::TryType(const View& input, const std::string& text) {
    ScrollIntoView(input.Item());
    TapAt(input.WorldPosition());
    // The focus may land on the input itself or on an editor inside it; both are accepted below.
    QQuickItem* editor = TheWindow().activeFocusItem();
    // The tap may have closed the input's panel.
    const QQuickItem* item = input.Item();
    if (!editor || !item || (editor != item && !item->isAncestorOf(editor)))
        return false;
    // Selects the old text, so that what is committed replaces it instead of being added.
    QTest::keyClick(&TheWindow(), Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(ToQString(text));
    // Committing an empty string leaves the selection alone, so clearing takes a key press.
    if (text.empty())
        QTest::keyClick(&TheWindow(), Qt::Key_Backspace);
    else
        QCoreApplication::sendEvent(editor, &commit);
    Frame();
    return true;
}

void Game::Choose(const std::string& path, int index) {
    Tap(path);
    // The index counts from 0, and the menu is looked for on the whole stage, not inside the
    // drop-down.
    Tap(Format("menu/option[{0}]", index));
}

void Game::Drag(const std::string& path, Vec2 by) {
    DragAt(Find(path).WorldPosition(), by);
}

void Game::DragAt(Vec2 start, Vec2 by, int moves) {
    QTest::mousePress(&TheWindow(), Qt::LeftButton, {}, InWindow(start));
    // A frame after each move lets the game follow the pointer: with 10 moves a drag of 100 units
    // advances 10 per frame. The last move already reaches the release point, and the long pause
    // stamped on the release leaves no speed for a flick.
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&TheWindow(), InWindow(start + by * (double(move) / moves)), 16);
        Frame();
    }
    // The delays only stamp the events.
    QTest::mouseRelease(&TheWindow(), Qt::LeftButton, {}, InWindow(start + by), 500);
    Frame();
}

void Game::Wheel(const std::string& path, int notches) {
    const QPointF at = CentreOf(Find(path).Item());
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // Qt counts 120 to a notch of the wheel, and negative values scroll down.
        QWheelEvent turn(at, at, {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&TheWindow(), &turn);
    }
    Frame();
}

void Game::ScrollPastEnd(const std::string& path) {
    // Reckons 120 units to a notch. A travel of 300 takes 3 notches, and the extra one makes 4; a
    // list with no travel still gets one.
    Wheel(path, qCeil(Find(path).Property<double>("travel") / 120) + 1);
}

void Game::SetPaused(bool isPaused) {
    // Emits the signal by hand and leaves the window's real state as it is, so the game hears of
    // the change without the window being minimized.
    Q_EMIT TheWindow().windowStateChanged(isPaused ? Qt::WindowMinimized : Qt::WindowNoState);
    Frame();
}

std::vector<View> Game::ShownButtons() const {
    std::vector<View> buttons;
    ForEachShown(Stage::Root().Item(), [&](QQuickItem* item) {
        if (qobject_cast<Quick::TappableItem*>(item))
            buttons.emplace_back(item);
    });
    return buttons;
}

std::vector<View> Game::ShownInputs() const {
    std::vector<View> inputs;
    ForEachShown(Stage::Root().Item(), [&](QQuickItem* item) {
        if (item->inherits("QQuickTextInput"))
            inputs.emplace_back(item);
    });
    return inputs;
}

// Each step gathers all shown descendants with that name, at any depth, below everything the
// previous step found. An index counts from 0 over that whole gathering, not per parent:
// "MarketPanel/rowTemplate[2]/buyBtn" takes the third row of all, then the buttons in it. An empty
// path yields the stage's root.
std::vector<View> Game::FindAll(const std::string& path) const {
    std::vector<View> found{Stage::Root()};
    for (const QString& step : QString::fromStdString(path).split('/', Qt::SkipEmptyParts)) {
        const QString name = step.section('[', 0, 0);
        std::vector<View> inside;
        for (const View& view : found) {
            ForEachShown(view.Item(), [&](QQuickItem* item) {
                if (item->objectName() == name)
                    inside.emplace_back(item);
            });
        }
        if (step.endsWith(']')) {
            // Turns "rowTemplate[2]" into "2]" and then 2. An index past the end finds nothing
            // instead of failing.
            const auto index = step.section('[', 1).chopped(1).toULong();
            inside = index < inside.size() ? std::vector{inside[index]} : std::vector<View>();
        }
        found = std::move(inside);
    }
    return found;
}

View Game::Find(const std::string& path) const {
    const auto found = FindAll(path);
    if (found.empty())
        throw std::runtime_error("Not shown: " + path);
    // When several views match, the first in back-to-front order is taken, so add an index to pick
    // another.
    return found.front();
}

std::string Game::TextOf(const std::string& path) const {
    if (const auto text = TextShownBy(Find(path)))
        return *text;
    // A button has no text of its own, so the first non-empty text inside it stands for it.
    const auto inside = Texts(path);
    return inside.empty() ? "" : inside.front();
}

std::vector<std::string> Game::Texts(const std::string& path) const {
    std::vector<std::string> texts;
    ForEachShown(Find(path).Item(), [&](QQuickItem* item) {
        const View view(item);
        // An input field itself is left out, but the walk still enters it and lists the text items
        // inside.
        if (const auto text = TextShownBy(view); text && !text->empty() && !InputField::Fits(view))
            texts.push_back(*text);
    });
    return texts;
}

std::string Game::PictureOf(const std::string& path) const {
    return Image(Find(path).Item()).GetSprite().Name();
}

std::string Game::AnimationOf(const std::string& path) const {
    return Skeleton(Find(path).Item()).Animation();
}

bool Game::IsInteractable(const std::string& path) const {
    return Find(path).Property<bool>("interactable");
}

bool Game::IsChosen(const std::string& path) const {
    return Find(path).Property<bool>("chosen");
}

void Game::CollectToasts() {
    // Runs every frame while a toast may stay for many. The mark set on its item makes it count
    // once, and two toasts with equal text in separate items count twice.
    for (const View& text : FindAll("TopUI/contentText")) {
        if (!text.HasProperty("wasCollected"))
            _toasts.push_back(Text(text.Item()).GetText());
        text.Item()->setProperty("wasCollected", true);
    }
}

void Game::NoteShownPanels() {
    for (const PanelInfo& info : UIManager::Instance().Table()) {
        if (info.panel->GetView().IsActive())
            shownPanels.insert(info.name);
    }
}

std::vector<std::string> Game::TakeToasts() {
    // Catches toasts that were shown after the last frame ended.
    CollectToasts();
    return std::exchange(_toasts, {});
}

void Game::Photograph(const std::string& name) {
    ExpectReadableAndTappable(name);
    const auto gallery = ResourceLoader::ShareFolder() / "../../../gallery";
    create_directories(gallery);
    // For PNG, Qt takes this as the inverse of the compression effort. A high value gives larger
    // files, faster, with no loss in the picture.
    constexpr int QuickCompression = 80;
    photographs.push_back(name);
    EXPECT_TRUE(
        TheWindow().grabWindow().save(QString::fromStdString(gallery / (name + ".png")), "PNG", QuickCompression));
}

double Game::ShownWidth(const std::string& path) const {
    const QQuickItem* item = Find(path).Item();
    return item->mapRectToScene(item->boundingRect()).width();
}

// Only the peak of each swing is kept. At rest the share is 0; a view 200 wide shown at 220 gives
// 0.1. Shares of 0.05, 0.1, 0.04, -0.02, -0.05, 0 yield {0.1, -0.05}. The view must have some
// width at the start, since that is the divisor.
std::vector<double> Game::Swings(const std::string& path, double seconds) {
    const double atRest = ShownWidth(path);
    std::vector<double> swings;
    // Starts true and is cleared only once a swing has been stored, so `swings.back()` is never
    // read while the list is empty. Passing through rest also splits two swings to the same side.
    bool isAtRest = true;
    constexpr double Step = 0.001;
    for (int step = 0; step < std::lround(seconds / Step); ++step) {
        Frame(Step);
        const double share = ShownWidth(path) / atRest - 1;
        // The tolerance absorbs rounding in the scales, which would otherwise count as tiny
        // swings.
        if (std::abs(share) < 1e-9) {
            isAtRest = true;
        } else if (isAtRest || (share > 0) != (swings.back() > 0)) {
            swings.push_back(share);
            isAtRest = false;
        } else if (std::abs(share) > std::abs(swings.back())) {
            swings.back() = share;
        }
    }
    return swings;
}

Color Game::ColorAt(Vec2 worldPosition) {
    // Each call draws the whole window anew, so reading many points is slow.
    const QColor color = TheWindow().grabWindow().pixelColor(InWindow(worldPosition));
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}
