#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Server {

class Router;
struct Keys;

/// HTTPS on a free port of the loopback interface.
class HttpsServer {
public:
    /// Takes the port, so that addresses can be made before there is anything to serve.
    explicit HttpsServer(const Keys& keys);
    ~HttpsServer();

    /// Such as "https://127.0.0.1:40123".
    [[nodiscard]] std::string Origin() const;
    /// Serves the files of a folder under a path such as "/pictures".
    void Mount(const std::string& path, const std::filesystem::path& folder);
    /// Serves the paths that match a regular expression. `read` gets the last step of the path, on any thread, and
    /// returns nothing when there is no such file.
    void Host(const std::string& pattern, const std::string& contentType,
              std::function<std::optional<std::string>(const std::string& name)> read);

    /// Answers from threads of its own until the returned one is destroyed.
    [[nodiscard]] std::jthread Serve(Router& router);

private:
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
};

} // namespace Server
