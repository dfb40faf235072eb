// Start-up, measured on whole processes: the floor's window, and the game's boot and login screens.

#include "Processes.h"
#include "Figures.h"

#include "harness/LocalServer.h"
#include "harness/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

/// A program of the build without a screen, drawing with the software renderer, whose output is read line by line.
class Child {
public:
    // The clock is read before the fork, so every time from WaitFor includes creating and loading
    // the process.
    Child(const std::string& program, std::vector<std::string> arguments) : _start(Clock::now()) {
        arguments.insert(arguments.begin(), (BinFolder() / program).string());
        // The extra slot stays null, which execv needs as the end of the list. The other pointers
        // lead into the strings of `arguments`, which must not change from here on.
        std::vector<char*> argv(arguments.size() + 1);
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
        std::array<int, 2> ends{};
        // Close-on-exec drops both original ends when the program starts. The copies that dup2
        // makes do not inherit the flag, so the program keeps just its standard output and error.
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        _pid = fork();
        if (_pid < 0)
            throw std::runtime_error("cannot fork");
        if (_pid == 0) {
            // This setting survives execv, so a benchmark that dies without running destructors
            // leaves no game or floor behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("QT_QUICK_BACKEND", "software", 1);
            if (dup2(ends[1], STDOUT_FILENO) >= 0 && dup2(ends[1], STDERR_FILENO) >= 0)
                execv(argv[0], argv.data());
            // Reached only when dup2 or execv failed. _exit leaves the parent's buffered output
            // and exit handlers alone, which exit would run a second time; the parent then sees
            // the output end.
            _exit(127);
        }
        // While the parent held this end open, a child that exits would never show as end of file,
        // and WaitFor would sit out its whole limit.
        close(ends[1]);
        _output = ends[0];
    }

    // A copy would kill the same process and close the same descriptor twice.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // SIGKILL also ends a program that would stay open by itself, and waitpid returns only once it
    // is gone, so one sample does not run beside the next.
    ~Child() {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        close(_output);
    }

    /// Seconds from the start until a line that holds `marker`.
    double WaitFor(std::string_view marker) {
        // One limit for the whole call: a program that keeps printing other lines does not extend
        // it.
        const auto giveUp = Clock::now() + std::chrono::seconds(60);
        for (;;) {
            // Lines already read are used up before more is awaited. What follows the matching
            // line stays in `_pending` for the next call, while lines before it are dropped, so
            // markers must be awaited in the order they are printed.
            if (const auto end = _pending.find('\n'); end != std::string::npos) {
                const std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                if (line.find(marker) != std::string::npos)
                    return std::chrono::duration<double>(Clock::now() - _start).count();
                continue;
            }
            pollfd ready{.fd = _output, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()).count();
            std::array<char, 4096> chunk{};
            const ssize_t got = left > 0 && poll(&ready, 1, static_cast<int>(left)) > 0
                                    ? read(_output, chunk.data(), chunk.size())
                                    : -1;
            // A timeout, a failed poll or read, and the end of the output all arrive here as zero
            // or less.
            if (got <= 0)
                throw std::runtime_error("no line with \"" + std::string(marker) + "\" came");
            _pending.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }

    [[nodiscard]] int Pid() const { return _pid; }

private:
    Clock::time_point _start;
    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
};

fs::path FloorPicture() {
    return BinFolder() / "../share/ombrel/builtin/skeletons/boot/boot/painting.jpg";
}

double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

// In seconds. BootScreen builds its goals from it, so FloorStart has to run first; until then it
// is 0.
double floorStart = 0;

void FloorStart(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        Child floor("ombrel-floor", {FloorPicture()});
        samples.push_back(floor.WaitFor("first frame"));
        state.SetIterationTime(samples.back());
    }
    floorStart = Median(samples);
    {
        // Without `--stay` the floor quits after its first frame, and its memory could no longer
        // be read. This run is kept out of the timed samples.
        Child floor("ombrel-floor", {FloorPicture(), "--stay"});
        floor.WaitFor("first frame");
        FloorMemory() = ResidentMiB(floor.Pid());
    }
    state.counters["rss_MiB"] = FloorMemory();
    // Measurement and goal are the same number, as this row is the yardstick for the others.
    Report({"floor: process start to first frame (median)", floorStart * 1000, "ms", floorStart * 1000});
}

/// The game against the local server, starting as a player's phone does on its second day: its data folder holds the
/// compiled templates and the package from the first.
struct Phone {
    LocalServer server;
    TempFolder data;

    std::vector<std::string> Arguments() const {
        return {"--settings", server.SettingsFile(), "--data-dir", data.Path()};
    }
};

std::unique_ptr<Phone> phone;

// The first call plays the first day: it runs the game up to the login screen to fill the data
// folder, and that process is gone before the phone is handed out.
Phone& ThePhone() {
    if (!phone) {
        phone = std::make_unique<Phone>();
        Child first("ombrel", phone->Arguments());
        first.WaitFor("LoginPanel drawn");
    }
    return *phone;
}

void BootScreen(benchmark::State& state) {
    std::vector<double> toFrame;
    std::vector<double> toBoot;
    for (auto _ : state) {
        // The arguments are evaluated before Child reads its clock, so the preparing run inside
        // ThePhone does not count towards the first sample.
        Child game("ombrel", ThePhone().Arguments());
        toFrame.push_back(game.WaitFor("first frame"));
        // Also measured from the process start, not from the first frame, so the two figures
        // overlap.
        toBoot.push_back(game.WaitFor("LoadingPanel drawn"));
        state.SetIterationTime(toBoot.back());
    }
    constexpr double OpeningWait = 0.2; // before the boot scene opens its screen
    Report({"game: process start to the window's first frame (median)", Median(toFrame) * 1000, "ms",
            2 * floorStart * 1000, "goal: 2 x floor"});
    // With a floor of 0.3 s, the goal for the first frame is 600 ms and this one is (0.6 + 0.2) x
    // 1000 = 800 ms.
    Report({"game: process start to the boot screen's first frame (median)", Median(toBoot) * 1000, "ms",
            (2 * floorStart + OpeningWait) * 1000, "goal: 2 x floor + the 0.2 s wait before it opens"});
}

void LoginScreen(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        Child game("ombrel", ThePhone().Arguments());
        samples.push_back(game.WaitFor("LoginPanel drawn"));
        state.SetIterationTime(samples.back());
    }
    Report({"game: process start to the login screen, package cached (median)", Median(samples) * 1000, "ms", 1000,
            "0.5 s of it are fixed waits"});
}

} // namespace

// Resolved from the running executable, so the programs beside it are found from whatever working
// directory the benchmark is started in.
fs::path BinFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

void EndStartUps() {
    phone.reset();
}

// Returned by reference so that FloorStart can write it. PanelOpens takes its memory goal from it,
// and it reads 0 before that.
double& FloorMemory() {
    static double mib = 0;
    return mib;
}

// The floor stands first because the boot screen's goals depend on its result. Manual time makes
// the library count what each run passes to SetIterationTime, leaving out the killing of the
// child.
void RegisterStartUps() {
    for (const auto& [name, run] :
         {std::pair{"StartUp/Floor", &FloorStart}, std::pair{"StartUp/BootScreen", &BootScreen},
          std::pair{"StartUp/LoginScreen", &LoginScreen}})
        benchmark::RegisterBenchmark(name, run)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}
