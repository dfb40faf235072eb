/*
 * Connects WebSocket clients on the loopback interface to the world's push line. Timer ticks,
 * joins, messages and disconnects go through `Deliver`, which enters the world under its lock,
 * runs an optional action and sends the outbox to the sockets in `_listeners`. A socket joins that
 * list only after its token and path have been accepted.
 */
#include "net/PushServer.h"

#include <QWebSocket>

namespace Server {
namespace {

constexpr int TickMillis = 50;
/// For tests: echoed once all that is due has been pushed.
constexpr const char* Sync = "dev/sync";

} // namespace

PushServer::PushServer(World& world) : _world(world) {
    // No port is given, so Qt picks a free one, which `Origin` reports.
    if (!_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen for WebSockets on the loopback interface");
    QObject::connect(&_server, &QWebSocketServer::newConnection, [this] { Admit(_server.nextPendingConnection()); });
    _ticks.callOnTimeout([this] {
        if (!_listeners.empty())
            Deliver();
    });
    _ticks.start(TickMillis);
}

std::string PushServer::Origin() const {
    return Format("ws://127.0.0.1:{0}", _server.serverPort());
}

void PushServer::Admit(QWebSocket* socket) {
    // Queued, because a socket may disconnect while `Deliver` walks `_listeners` and holds the
    // world's lock. A direct call to `Forget` could then change the list under the loop and lock
    // the mutex a second time.
    QObject::connect(
        socket, &QWebSocket::disconnected, &_ticks, [this, socket] { Forget(socket); }, Qt::QueuedConnection);
    bool hasToken = false;
    Deliver([&] { hasToken = _world.tokens.contains(socket->request().rawHeader("satoken").toStdString()); });
    if (!hasToken || socket->requestUrl().path() != "/reverse/game") {
        socket->sendTextMessage(R"({"error":"unauthorized"})");
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        return;
    }
    QObject::connect(socket, &QWebSocket::textMessageReceived,
                     [this, socket](const QString& text) { Read(socket, text); });
    _listeners.push_back(socket);
    Deliver(_world.pushes.onJoin);
}

void PushServer::Read(QWebSocket* socket, const QString& text) {
    if (text == Sync) {
        Deliver();
        socket->sendTextMessage(Sync);
        return;
    }
    try {
        const Json message = Json::Parse(text.toStdString());
        Deliver([&] { _world.pushes.onMessage(message); });
    } catch (const JsonError&) {
        socket->close(QWebSocketProtocol::CloseCodeWrongDatatype);
    }
}

void PushServer::Forget(QWebSocket* socket) {
    std::erase(_listeners, socket);
    socket->deleteLater();
    Deliver();
}

void PushServer::Deliver(const std::function<void()>& action) {
    const auto lock = _world.Enter();
    PushLine& line = _world.pushes;
    if (std::exchange(line.mustHangUp, false)) {
        for (QWebSocket* socket : std::exchange(_listeners, {}))
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
    // Set before the action runs, so that the battle's handlers see whether anybody is connected.
    line.isHeard = !_listeners.empty();
    if (action)
        action();
    // The outbox is emptied even without listeners, so nobody who joins later receives old pushes.
    for (const std::string& push : std::exchange(line.outbox, {})) {
        for (QWebSocket* socket : _listeners)
            socket->sendTextMessage(QString::fromStdString(push));
    }
}

} // namespace Server
