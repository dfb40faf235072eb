#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline namespace Engine {

struct WebSocketRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// What happens to a socket. `Closed` or `Failed` comes once, and last.
struct WebSocketNews {
    enum class Kind { Opened, Message, Closed, Failed };

    Kind kind;
    /// One whole message, or the reason for a failure.
    std::string text;
};

/// Called on the main thread, at any time from the opening call on. It must not destroy the socket.
using WebSocketListener = std::function<void(const WebSocketNews&)>;

/// Destroying it aborts the connection, without a closing handshake and without further news.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// One text message. What fails once it has gone comes as news; what keeps it from going whole is the answer: the
    /// socket is not open, or it took less than all of it.
    [[nodiscard]] virtual std::optional<std::string> Send(const std::string& text) = 0;
};

class WebSocketTransport {
public:
    virtual ~WebSocketTransport() = default;
    virtual std::unique_ptr<WebSocket> Open(const WebSocketRequest& request, WebSocketListener listener) = 0;

    static void Install(std::shared_ptr<WebSocketTransport> transport);
    static WebSocketTransport& Current();
};

/// The real network. A wss address is trusted by the system's authorities and by those in `caFile`.
std::shared_ptr<WebSocketTransport> MakeWebSocketTransport(const std::string& caFile = "");

} // namespace Engine
