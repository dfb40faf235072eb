/*
 * Runs the server program as a child process and talks to it over HTTP. The process is started
 * first with a state folder of its own, and its console names the address that the connection then
 * uses. Requests all pass through one sending method, which throws when the server cannot be
 * reached. The server's clock moves only when told to, and destruction ends the process and
 * removes its folder.
 */
#include "harness/LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cmath>

namespace fs = std::filesystem;

namespace {

/// Only a broken server makes anybody wait this long.
constexpr int PatienceSeconds = 60;

void Check(bool succeeded, const std::string& action) {
    if (!succeeded)
        throw std::runtime_error("local server: cannot " + action);
}

fs::path MakeStateDir() {
    std::string pattern = fs::temp_directory_path() / "ombrel-server-XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr, "make a state folder");
    return pattern;
}

} // namespace

class LocalServer::Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        const fs::path program = fs::canonical("/proc/self/exe").replace_filename("ombrel-server");
        arguments.insert(arguments.begin(), {program, "--state-dir", stateDir, "--seed", "1", "--manual-clock"});
        // One element more than there are arguments stays null, which execv needs as the end mark.
        // The pointers lead into `arguments`, which lives until the fork is done.
        std::vector<char*> argv(arguments.size() + 1);
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

        std::array<int, 2> ends{};
        // Close-on-exec keeps both ends out of the server; the copy that dup2 makes as its
        // standard output does not inherit the flag.
        Check(pipe2(ends.data(), O_CLOEXEC) == 0, "make a pipe");
        const pid_t parent = getpid();
        _pid = fork();
        Check(_pid >= 0, "fork");
        if (_pid == 0) {
            // The kernel kills the server when the test dies. If the test died before this was
            // set, no signal would come, so the parent is compared as well.
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent && dup2(ends[1], STDOUT_FILENO) >= 0)
                execv(argv[0], argv.data());
            // Leaves without running the exit handlers and flushing the buffers copied from the
            // test process.
            _exit(127);
        }
        // With the parent's writing end closed, a server that dies ends the stream, so reading
        // fails at once instead of waiting out the limit.
        close(ends[1]);
        _console = ends[0];
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process() {
        kill(_pid, SIGTERM);
        int status = -1;
        // The folder may only go once the server has ended, as it could still be writing there.
        TEMP_FAILURE_RETRY(waitpid(_pid, &status, 0));
        EXPECT_EQ(status, 0) << "ombrel-server did not exit cleanly";
        close(_console);
        std::error_code ignored;
        fs::remove_all(stateDir, ignored);
    }

    [[nodiscard]] std::string ReadLine() const {
        std::string line;
        // Reads byte by byte, so nothing beyond the line is swallowed and no buffer has to be
        // kept. The time limit applies to each byte.
        while (!line.ends_with('\n')) {
            pollfd console{.fd = _console, .events = POLLIN};
            char next = 0;
            Check(TEMP_FAILURE_RETRY(poll(&console, 1, PatienceSeconds * 1000)) == 1 && read(_console, &next, 1) == 1,
                  "read its console");
            line += next;
        }
        line.pop_back();
        return line;
    }

    const fs::path stateDir = MakeStateDir();

private:
    pid_t _pid = 0;
    int _console = -1;
};

struct LocalServer::Connection : httplib::Client {
    using Client::Client;
};

LocalServer::LocalServer(const std::vector<std::string>& flags)
    : _process(std::make_unique<Process>(flags)),
      _connection(std::make_unique<Connection>(ReadConsole("Listening on "))) {
    _connection->set_ca_cert_path(_process->stateDir / "certificate.pem");
    _connection->set_keep_alive(true);
    _connection->set_tcp_nodelay(true);
    _connection->set_read_timeout(PatienceSeconds);
}

LocalServer::~LocalServer() = default;

fs::path LocalServer::SettingsFile() const {
    return _process->stateDir / "client.json";
}

void LocalServer::Advance(double seconds) {
    // Rounds instead of truncating, since a product such as 115.9999 would lose a millisecond.
    const Answer answer = Send("/dev/advance", Json{{"ms", std::llround(seconds * 1000)}}.Dump(), "");
    Check(Json::Parse(answer.body)["isSuccess"].As<bool>(), "advance its clock");
}

std::string LocalServer::ReadConsole(std::string_view prefix) {
    // Lines that do not start with the prefix are dropped for good, so wait for messages in the
    // order they are printed.
    while (true)
        if (const std::string line = _process->ReadLine(); line.starts_with(prefix))
            return line.substr(prefix.size());
}

Json LocalServer::Get(const std::string& path) {
    return Json::Parse(Send(path, std::nullopt, Token()).body);
}

Json LocalServer::Post(const std::string& path, const Json& body) {
    return Json::Parse(Send(path, body.Dump(), Token()).body);
}

LocalServer::Answer LocalServer::Send(const std::string& path, const std::optional<std::string>& body,
                                      const std::string& token) {
    const httplib::Headers headers{{"saToken", token}};
    const auto result =
        body ? _connection->Post(path, headers, *body, "application/json") : _connection->Get(path, headers);
    // Only a failed connection throws; an HTTP error status is returned to the caller.
    Check(static_cast<bool>(result), Format("reach {0}: {1}", path, httplib::to_string(result.error())));
    return {result->status, result->body};
}

const std::string& LocalServer::Token() {
    // Logs in on first use and keeps the token. It sends an empty one itself, as asking for the
    // token here would recurse.
    if (_token.empty())
        _token = Json::Parse(Send("/app/user-login", R"({"openId":"test"})", "").body)["data"].Text();
    return _token;
}
