#pragma once

#include "world/World.h"

#include <QTimer>
#include <QWebSocketServer>

namespace Server {

/// The WebSocket end of the world's push line. It runs on the main thread.
class PushServer {
public:
    explicit PushServer(World& world);

    [[nodiscard]] std::string Origin() const;

private:
    void Admit(QWebSocket* socket);
    void Read(QWebSocket* socket, const QString& text);
    void Forget(QWebSocket* socket);
    /// Brings the world up to the present, runs `action` in it, and sends what has become due.
    void Deliver(const std::function<void()>& action = {});

    World& _world;
    std::vector<QWebSocket*> _listeners;
    QWebSocketServer _server{"ombrel-server", QWebSocketServer::NonSecureMode};
    QTimer _ticks;
};

} // namespace Server
