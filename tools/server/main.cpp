/*
 * Starts the local server for the game client and keeps it running until a stop signal comes. Run
 * takes a port first, because the addresses handed to the site and the client contain it, then
 * builds the world and the routes, and only then starts to answer. The settings file comes last,
 * so a client that waits for it finds everything in place. The event loop stays on the main
 * thread, while HTTPS requests are answered on others.
 */
#include "Downloads.h"
#include "StateDir.h"
#include "areas/Areas.h"
#include "net/HttpsServer.h"
#include "net/PushServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/signalfd.h>

#include <csignal>
#include <span>

namespace Server {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path stateDir;
    WorldOptions world;
};

// Reads the flags from left to right, where one with a value also uses up the next argument. An
// unknown flag, a missing or unreadable value, or no state directory ends in the usage message.
Options ParseOptions(std::span<char*> arguments) {
    const std::invalid_argument usage(
        "usage: ombrel-server --state-dir DIR [--seed N] [--new-player] [--manual-clock] [--client-version V]"
        " [--free-claims N]");
    // Without a seed on the command line, each run draws its own.
    Options options{.world = {.seed = std::random_device()(), .clientVersion = OMBREL_VERSION}};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (flag == "--new-player")
            options.world.newPlayer = true;
        else if (flag == "--manual-clock")
            options.world.manualClock = true;
        else if (flag == "--state-dir" && hasValue)
            options.stateDir = arguments[++i];
        else if (flag == "--client-version" && hasValue)
            options.world.clientVersion = arguments[++i];
        else if (const auto claims = flag == "--free-claims" && hasValue ? ParseInt(arguments[++i]) : std::nullopt;
                 claims && *claims > 0)
            options.world.freeClaimsPerDay = *claims;
        else if (const auto seed = flag == "--seed" && hasValue ? ParseInt64(arguments[++i]) : std::nullopt)
            options.world.seed = static_cast<std::uint64_t>(*seed);
        else
            throw usage;
    }
    if (options.stateDir.empty())
        throw usage;
    return options;
}

/// Turns SIGTERM and SIGINT into a readable descriptor. Call it before any thread starts, as threads inherit the mask.
int CatchStopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    // A signal has to be blocked to arrive through the descriptor; otherwise its default action
    // would end the process at once.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return signalfd(-1, &stops, SFD_CLOEXEC);
}

// One server plays all the hosts, so they share an origin and differ only in their paths.
Json ClientSettings(const std::string& origin, const std::string& pushUrl, const Keys& keys) {
    return {{"apiBase", origin},
            {"pushUrl", pushUrl},
            {"assetHost", origin},
            {"downloadPage", origin},
            {"chatHost", origin},
            {"ipEchoUrl", origin + "/ip"},
            {"weatherHost", origin},
            {"chatAccessId", "local"},
            {"weatherApiKey", "local"},
            {"caFile", keys.certificateFile.string()},
            {"assetPublicKey", keys.assetPublicKey},
            {"apkCertificateDigest", keys.certificateDigest},
            {"playMode", 2},
            {"simulateHost", true}};
}

int Run(int argc, char** argv) {
    const Options options = ParseOptions({argv, static_cast<std::size_t>(argc)});
    // Comes before the application and the servers, since those may start threads.
    const int stopSignals = CatchStopSignals();
    const QCoreApplication application(argc, argv);
    // Needs the application to exist, as its event loop watches the descriptor. The first signal
    // ends the loop, so the descriptor is never read.
    const QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &QCoreApplication::quit);

    const fs::path settingsFile = options.stateDir / "client.json";
    // An earlier run's file names a port that nobody listens on.
    fs::remove(settingsFile);
    const Keys keys = LoadKeys(options.stateDir);
    HttpsServer https(keys);

    // Found from the program's own place: /usr/bin/ombrel-server looks in /usr/share/ombrel.
    const fs::path share = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/ombrel";
    const Site site{https.Origin(), share / "server"};
    https.Mount(Site::PicturePath, site.pictureFolder);
    // A player is about to ask for the package, and most tests never do.
    ServeDownloads(https, keys, share / "package", !options.world.manualClock);

    // The order of these objects is also the order of their end, reversed. The serving thread is
    // declared last, so it stops and is joined while the router, the world and the servers it uses
    // still exist.
    World world(options.world, site);
    Router router(world);
    ServeAllAreas(router);
    PushServer pushes(world);
    const std::jthread serving = https.Serve(router);

    WritePrivateFile(settingsFile, ClientSettings(site.origin, pushes.Origin(), keys).Dump() + '\n');
    Announce("Listening on " + site.origin);
    return QCoreApplication::exec();
}

} // namespace
} // namespace Server

int main(int argc, char** argv) {
    // Everything that fails during the start, the usage message included, arrives here as an
    // exception and gives exit code 1.
    try {
        return Server::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ombrel-server: {}\n", error.what());
        return 1;
    }
}
