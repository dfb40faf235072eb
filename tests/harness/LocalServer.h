#pragma once

#include "engine/data/Json.h"

#include <filesystem>
#include <memory>

/// The real `ombrel-server`, run as a child with a fixed seed and a clock that moves only by `Advance`.
/// It listens once the constructor returns. The test fails unless it exits cleanly at the end.
class LocalServer {
public:
    explicit LocalServer(const std::vector<std::string>& flags = {});
    ~LocalServer();

    /// The file for the client's `--settings`.
    [[nodiscard]] std::filesystem::path SettingsFile() const;
    void Advance(double seconds);
    /// Closes every WebSocket.
    void DropSockets() { Send("/dev/dropSockets", "{}", ""); }

    /// Waits for the next line of the server's console that starts with `prefix`, and returns the rest of it.
    std::string ReadConsole(std::string_view prefix);
    /// The code that the server sends to that phone.
    std::string ReadSmsCode(std::string_view phone) { return ReadConsole(Format("SMS code for {0}: ", phone)); }

    // Requests past the client, to arrange a state or to check one. They block and return the whole envelope.
    // The first one logs in with a token of its own.
    Json Get(const std::string& path);
    Json Post(const std::string& path, const Json& body = Json::Object());

    struct Answer {
        int status = 0;
        std::string body;
    };
    /// A POST of `body` as it stands, or a GET when there is none.
    Answer Send(const std::string& path, const std::optional<std::string>& body, const std::string& token);
    const std::string& Token();

private:
    class Process;
    struct Connection;

    std::unique_ptr<Process> _process;
    std::unique_ptr<Connection> _connection;
    std::string _token;
};
