#pragma once

#include <filesystem>
#include <memory>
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

    /// Answers from threads of its own until the returned one is destroyed.
    [[nodiscard]] std::jthread Serve(Router& router);

private:
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
};

} // namespace Server
