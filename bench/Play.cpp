// The game in this process, on the manual clock, against the local server: frames, panels, a long list and memory.
// A frame's time is the game's own work in it (step, events, layout) and the drawing of the whole window.

#include "Play.h"
#include "Figures.h"
#include "Processes.h"

#include "core/net/WebSocketManager.h"
#include "core/widgets/RowFill.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "model/PushRecords.h"
#include "tour/Tours.h"
#include "ui/economy/MarketPanel.h"
#include "ui/economy/PublishProductPanel.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

namespace {

constexpr double FrameGoalMs = 16;

struct Scenario {
    LocalServer server;
    Game game{server};

    Scenario() {
        game.AllowError("");
        GoHome(game);
    }

    /// Forgets what the harness keeps for tests, which would otherwise grow with the run.
    void Forget() {
        game.log.clear();
        game.wire.Forget();
        (void)game.TakeToasts();
    }

    /// One frame, with the milliseconds it took.
    double TimedFrame(double seconds = Game::FrameSeconds) {
        game.Frame(seconds);
        QElapsedTimer drawing;
        drawing.start();
        game.Draw();
        return (game.LastFrameWork() + static_cast<double>(drawing.nsecsElapsed()) / 1e9) * 1000;
    }

    /// As a window would: every frame is drawn, so that no frame inherits the drawing of those before.
    void Advance(double seconds) {
        for (int frames = qRound(seconds / Game::FrameSeconds); frames > 0; --frames)
            (void)TimedFrame();
    }

    void TapAndFade(const std::string& button) {
        game.Tap(button);
        Advance(0.7);
    }
};

std::unique_ptr<Scenario> scenario;

Scenario& TheScenario() {
    if (!scenario)
        scenario = std::make_unique<Scenario>();
    return *scenario;
}

void ReportFrames(const std::string& what, const std::vector<double>& frames, benchmark::State& state) {
    const auto within = std::ranges::count_if(frames, [](double ms) { return ms <= FrameGoalMs; });
    const double share = frames.empty() ? 0 : 100.0 * static_cast<double>(within) / static_cast<double>(frames.size());
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = Largest(frames);
    state.counters["within_16ms_%"] = share;
    Report({what + ": 99th percentile frame", Percentile(frames, 0.99), "ms", FrameGoalMs,
            fmt::format("{0:.1f} % within 16 ms, slowest {1:.1f} ms", share, Largest(frames))});
}

void HomeBattle(benchmark::State& state) {
    Scenario& play = TheScenario();
    // The home screen was made quiet for the tests; here the battle runs by itself.
    if (!play.game.IsChosen("openAutoAttackBtn"))
        WebSocketManager::Instance().Send(GameTypeReq::SwitchAutoAttack().ToJson());
    play.Advance(2);
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(play.TimedFrame());
        state.SetIterationTime(frames.back() / 1000);
    }
    play.Forget();
    ReportFrames("home battle", frames, state);
}

constexpr int Rooms = 9;
constexpr int Players = 20;

/// The realm game in staking, with twenty players in each of its nine rooms and one coming and going in each every
/// second, so that avatars are always in flight.
void RealmGame(benchmark::State& state) {
    Scenario& play = TheScenario();
    int poll = 0;
    play.game.wire.AnswerWith("/mp/game/runTimeData", [&poll](const HttpRequest&) {
        Json rooms = Json::Array();
        for (int room = 1; room <= Rooms; ++room) {
            Json names = Json::Array();
            for (int player = 0; player < Players; ++player)
                names.Add(fmt::format("道友{0}之{1}", room, (player + poll) % (2 * Players)));
            rooms.Add({{"roomNum", room}, {"num", Players}, {"amount", "200.00"}, {"nickNameList", names}});
        }
        ++poll;
        return Success({{"periodNum", 20261229},
                        {"worldMoney", "36000.00"},
                        {"gameStatus", 0},
                        {"num", Rooms * Players},
                        {"time", 45000},
                        {"roomList", rooms},
                        {"myselfMoney", "0"},
                        {"totalPrice", "0"}});
    });
    play.TapAndFade("MainPanel/chooseGameBtn");
    play.TapAndFade("ProchPanel/godBtn");
    play.Advance(1);
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(play.TimedFrame());
        state.SetIterationTime(frames.back() / 1000);
    }
    state.counters["avatars"] = static_cast<double>(play.game.Count("GodBodyPanel/roleOther"));
    play.TapAndFade("GodBodyPanel/closeBtn");
    play.TapAndFade("ProchPanel/closeBtn");
    play.game.wire.Unscript("/mp/game/runTimeData");
    play.Forget();
    ReportFrames("realm game, 20 avatars in each room", frames, state);
}

const std::string RecordPath = "/mp/tMemberBack/getBackRecordPageList";

Json Records(int count, int first) {
    Json records = Json::Array();
    for (int row = 0; row < count; ++row) {
        records.Add({{"createTime", "2026-12-29 12:00:00"},
                     {"configId", 1},
                     {"num", first + row},
                     {"title", "灵石"},
                     {"type", "1"}});
    }
    return records;
}

/// Milliseconds from the answer with ten more records to the end of the frame that shows them.
double AddTenRows(Scenario& play, int page) {
    const std::string rows = "DropRecordPanel/rowTemplate";
    const std::size_t before = play.game.IsShown(rows) ? play.game.Count(rows) : 0;
    QElapsedTimer answering;
    answering.start();
    play.game.wire.Reply(RecordPath, Success(Page(Records(10, page * 100), 100000, page)));
    double spent = static_cast<double>(answering.nsecsElapsed()) / 1e6;
    for (int frame = 0; frame < 10 && play.game.Count(rows) < before + 10; ++frame)
        spent += play.TimedFrame();
    return spent;
}

/// Ten records to a page at first, then a hundred up to a thousand rows; the page after that waits.
std::optional<HttpResponse> RecordPage(const HttpRequest& request) {
    const int page = Json::Parse(request.body)["current"].As<int>();
    if (page < 2 || page > 11)
        return std::nullopt;
    return Success(Page(Records(page == 11 ? 90 : 100, page * 100), 100000, page));
}

void ListRows(benchmark::State& state) {
    Scenario& play = TheScenario();
    Game& game = play.game;
    std::vector<double> toEmpty;
    std::vector<double> toThousand;
    for (auto _ : state) {
        game.wire.AnswerWith(RecordPath, RecordPage);
        PanelService::Open("DropRecordPanel", PanelLayer::PopUI);
        play.Advance(0.4);
        toEmpty.push_back(AddTenRows(play, 1));
        play.Advance(0.4);
        while (game.wire.HeldCount() == 0) {
            game.ScrollPastEnd("DropRecordPanel/Scroll");
            play.Advance(0.4);
        }
        state.counters["rows"] = static_cast<double>(game.Count("DropRecordPanel/rowTemplate"));
        toThousand.push_back(AddTenRows(play, 12));
        state.SetIterationTime(toThousand.back() / 1000);
        game.wire.Unscript(RecordPath);
        PanelService::CloseAllPanel();
        play.Advance(0.4);
        play.Forget();
    }
    const double empty = Percentile(toEmpty, 0.5);
    const double thousand = Percentile(toThousand, 0.5);
    state.counters["to_empty_ms"] = empty;
    state.counters["to_1000_ms"] = thousand;
    Report({"ten rows added to a list of 1,000 (median)", thousand, "ms", 2 * empty,
            fmt::format("goal: 2 x adding them to an empty list, {0:.1f} ms", empty)});
}

constexpr int CatalogueItems = 2000;

Json Catalogue() {
    Json items = Json::Array();
    for (int item = 0; item < CatalogueItems; ++item) {
        items.Add(
            {{"id", item % 27 + 1}, {"title", fmt::format("灵草{0}", item)}, {"type", "2"}, {"requestType", "0"}});
    }
    return items;
}

/// The publishing pop-up over the market board, where the player opens it. Its catalogue of tradeable items comes in
/// one answer, here of 2,000 items: every frame from the answer to the one that makes the last row, and how long that
/// takes at 60 frames a second, where a frame that overruns delays the next.
void LongCatalogue(benchmark::State& state) {
    Scenario& play = TheScenario();
    Game& game = play.game;
    const std::string path = "/mark/selectIndex";
    const std::string rows = "PublishProductPanel/rowTemplate";
    const Json items = Catalogue();
    // The board stands in front, as when the player has gone there from the home screen.
    PanelService::CloseAllPanel();
    play.Advance(0.1);
    PanelService::Open<MarketPanel>(PanelLayer::Common, {.MarketType = 1});
    play.Advance(1);
    std::vector<double> frames;
    std::vector<double> untilLast;
    for (auto _ : state) {
        game.wire.Hold(path);
        game.Tap("MarketPanel/publishBtn");
        play.Advance(0.5);
        game.wire.Reply(path, Success(items));
        double waited = 0;
        std::size_t made = 0;
        for (int frame = 0; frame < 10 * CatalogueItems && made < CatalogueItems; ++frame) {
            frames.push_back(play.TimedFrame());
            waited += std::max(frames.back(), 1000 * Game::FrameSeconds);
            made = game.IsShown(rows) ? game.Count(rows) : 0;
        }
        untilLast.push_back(waited);
        state.SetIterationTime(waited / 1000);
        PanelService::Close<PublishProductPanel>();
        play.Advance(0.4);
        play.Forget();
    }
    game.wire.Unscript(path);
    PanelService::CloseAllPanel();
    play.Advance(0.4);
    play.Forget();
    ReportFrames("publishing catalogue of 2,000 items, while it fills", frames, state);
    state.counters["until_last_row_ms"] = Percentile(untilLast, 0.5);
    Report({"publishing catalogue of 2,000 items, answer to its last row (median)", Percentile(untilLast, 0.5), "ms",
            5000, fmt::format("{0} rows a frame", RowFill::RowsPerFrame)});
}

/// The panels to open by name. The boot screen is left to the start-up benchmarks, since it would start the boot over.
std::vector<std::string> Panels() {
    auto names = PanelRegistry::Names();
    std::erase(names, "LoadingPanel");
    return names;
}

using Opens = std::vector<std::pair<double, std::string>>;

/// Milliseconds from asking for the panel to the end of its first frame, or nothing for a panel that did not open.
std::optional<double> OpenToFirstFrame(Scenario& play, const std::string& name) {
    QElapsedTimer opening;
    opening.start();
    if (!PanelService::Open(name, PanelLayer::PopUI))
        return std::nullopt; // the tests' own panels, which are not in the package
    play.game.Draw();
    const double spent = static_cast<double>(opening.nsecsElapsed()) / 1e6;
    play.Advance(1);
    PanelService::CloseAllPanel();
    play.Advance(0.1);
    return spent;
}

void ReportOpens(const std::string& what, double goal, Opens opens, benchmark::State& state,
                 const std::string& prefix) {
    std::ranges::sort(opens);
    std::vector<double> times;
    std::ranges::transform(opens, std::back_inserter(times), &std::pair<double, std::string>::first);
    const auto within = std::ranges::count_if(times, [goal](double ms) { return ms <= goal; });
    state.counters[prefix + "_median_ms"] = Percentile(times, 0.5);
    state.counters[prefix + "_max_ms"] = Largest(times);
    std::string over;
    for (const auto& [ms, name] : opens) {
        if (ms > goal)
            over += fmt::format("{0}{1} {2:.0f}", over.empty() ? "" : ", ", name, ms);
    }
    Report({what, Largest(times), "ms", goal,
            fmt::format("{0} of {1} panels within, median {2:.1f} ms{3}", within, opens.size(), Percentile(times, 0.5),
                        over.empty() ? "" : "; over: " + over)});
}

/// Every panel by name, to its first frame, and once more straight after it closed.
void PanelOpens(benchmark::State& state) {
    Scenario& play = TheScenario();
    Opens first;
    Opens again;
    for (auto _ : state) {
        for (const std::string& name : Panels()) {
            if (const auto spent = OpenToFirstFrame(play, name)) {
                first.emplace_back(*spent, name);
                again.emplace_back(OpenToFirstFrame(play, name).value_or(0), name);
            }
            play.Forget();
        }
    }
    state.counters["panels"] = static_cast<double>(first.size());
    ReportOpens("opening a panel the first time, to its first frame (slowest)", 50, first, state, "first");
    ReportOpens("opening it again, to its first frame (slowest)", 16, again, state, "again");

    const double floor = FloorMemory();
    const double resident = ResidentMiB();
    state.counters["rss_MiB"] = resident;
    Report({"resident memory after every panel", resident, "MiB", 4 * floor,
            fmt::format("goal: 4 x the floor's {0:.1f} MiB", floor)});
}

void Growth(const std::string& what, double before, benchmark::State& state) {
    const double after = ResidentMiB();
    const double growth = 100 * (after - before) / before;
    state.counters["before_MiB"] = before;
    state.counters["after_MiB"] = after;
    Report({what, growth, "%", 2, fmt::format("{0:.1f} MiB to {1:.1f} MiB", before, after)});
}

void ThousandOpens(benchmark::State& state) {
    Scenario& play = TheScenario();
    const double before = ResidentMiB();
    for (auto _ : state) {
        int opened = 0;
        while (opened < 1000) {
            for (const std::string& name : Panels()) {
                if (opened == 1000 || !PanelService::Open(name, PanelLayer::PopUI))
                    continue;
                ++opened;
                (void)play.TimedFrame();
                PanelService::CloseAllPanel();
                (void)play.TimedFrame();
            }
            play.Forget();
        }
    }
    Growth("memory growth over 1,000 more opens and closes", before, state);
}

void HourOfBattle(benchmark::State& state) {
    Scenario& play = TheScenario();
    PanelService::CloseAllPanel();
    play.game.Frame();
    GoHome(play.game);
    if (!play.game.IsChosen("openAutoAttackBtn"))
        WebSocketManager::Instance().Send(GameTypeReq::SwitchAutoAttack().ToJson());
    play.Advance(60);
    const double before = ResidentMiB();
    for (auto _ : state) {
        // Ten frames a second, each drawn, are enough for the battle's timers and keep the hour within minutes.
        for (int minute = 0; minute < 60; ++minute) {
            for (int frame = 0; frame < 600; ++frame)
                (void)play.TimedFrame(0.1);
            play.Forget();
        }
    }
    Growth("memory growth over an hour of battle", before, state);
}

} // namespace

void RegisterPlay() {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Frames/HomeBattle", HomeBattle)
        ->UseManualTime()
        ->Iterations(1800)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Frames/RealmGame", RealmGame)->UseManualTime()->Iterations(1800)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("List/AddTenRows", ListRows)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Panels/OpenTwice", PanelOpens)->Iterations(1)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Memory/ThousandOpens", ThousandOpens)->Iterations(1)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Memory/HourOfBattle", HourOfBattle)->Iterations(1)->Unit(benchmark::kMillisecond);
    // Last, since the memory that its rows took stays with the process.
    RegisterBenchmark("List/LongCatalogue", LongCatalogue)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

void EndPlay() {
    scenario.reset();
}
