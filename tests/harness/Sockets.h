#pragma once

#include "engine/data/Json.h"
#include "engine/net/WebSocket.h"

#include <utility>

/// The game's WebSocket, of which it has one at a time. With a network, all that the game does and all that the server
/// pushes passes at `Exchange` and nowhere else, so that each push arrives in the same frame in every run. Without one,
/// the test plays the server.
class Sockets final : public WebSocketTransport {
public:
    /// Whether a scripted socket opens by itself. If not, it waits for `Accept` or `Fail`.
    bool acceptsAtOnce = true;
    /// While set, the game's socket takes no message, for this reason.
    std::optional<std::string> refusesSends;
    std::vector<WebSocketRequest> opened;
    std::vector<std::string> sent;

    /// Whether the game holds a socket, open or not.
    [[nodiscard]] bool IsHeld() const { return static_cast<bool>(_listener); }

    // These throw when it holds none.
    void Accept() { _listener({WebSocketNews::Kind::Opened}); }
    void Deliver(const std::string& text) { _listener({WebSocketNews::Kind::Message, text}); }
    void Push(int code, const Json& data = {}) { Deliver(Json{{"code", code}, {"data", data}}.Dump()); }
    void Close() { _listener({WebSocketNews::Kind::Closed}); }
    void Fail(const std::string& reason) { _listener({WebSocketNews::Kind::Failed, reason}); }

    /// The harness's own side. `await` lets the network work until its argument returns true.
    using Await = std::function<void(const std::function<bool()>&)>;
    void UseNetwork(std::shared_ptr<WebSocketTransport> network) { _network = std::move(network); }
    /// True once after the game has let go of a real socket.
    bool TakeAbandoned() { return std::exchange(_wasAbandoned, false); }
    void Exchange(bool hasTimePassed, const Await& await);
    std::unique_ptr<WebSocket> Open(const WebSocketRequest& request, WebSocketListener listener) override;

private:
    class Handle;

    void Hear(const WebSocketNews& news);

    WebSocketListener _listener;
    std::shared_ptr<WebSocketTransport> _network;
    std::unique_ptr<WebSocket> _real;
    std::vector<std::string> _unsent;
    std::vector<WebSocketNews> _unheard;
    bool _isInStep = false;
    bool _hasEnded = false;
    bool _wasAbandoned = false;
};
