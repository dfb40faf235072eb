#pragma once

#include "core/BuildSettings.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/Behaviour.h"

#include <deque>

inline namespace Tools {
inline namespace net {

/// The envelope of every push.
template <class T>
struct WebSocketResponse {
    int code = 0;
    T data{};

    // Sent, but not used:
    bool isError = false, isSuccess = false;
    std::string msg;
    std::int64_t timestamp = 0;

    JSON_FIELDS(code, data, isError, isSuccess, msg, timestamp)
};

using WebSocketEvent = Signal<const std::string&>;

/// The one connection over which the server pushes the home screen's battle. It keeps itself alive with a heartbeat
/// and comes back after a drop. What the socket reports waits in a queue for the next frame.
class WebSocketManager final : public Behaviour {
public:
    static WebSocketManager& Instance();

    /// Does nothing while it is connecting or connected, except to allow reconnection again.
    void Connect();
    void Disconnect(bool tryReconnect);
    /// Dropped, with a warning, while it is not connected.
    void Send(const std::string& message);
    [[nodiscard]] bool IsConnected() const { return _isConnected; }
    void SetAuthToken(std::string token) { authToken = std::move(token); }

    /// Reads one push and hands it to the panels.
    void OnMessageReceived(const std::string& msg);
    /// Runs it at the next frame.
    void EnqueueAction(std::function<void()> action);

    Signal<> onConnected;
    Signal<> onDisconnected;
    Signal<> onAuthRequired;
    Signal<> onConnectionTimeout;
    WebSocketEvent onError;
    WebSocketEvent onMessageReceived; ///< never raised: pushes go straight to the panels

private:
    static constexpr double connectionTimeout = 10;
    static constexpr double reconnectDelay = 3;
    static constexpr double heartbeatInterval = 25;
    static constexpr const char* tokenHeaderName = "satoken";

    void OnCreate() override;
    void OnDestroy() override { Disconnect(false); }

    void RunQueuedActions();
    void OnNews(const WebSocketNews& news);
    void OnOpened();
    void OnText(const std::string& text);
    void OnFailed(const std::string& reason);
    void ReportError(const std::string& error);
    /// False when it did not go: not connected, or the socket could not take it, which loses the connection.
    bool SendOrLose(const std::string& message, std::string_view failure);
    void HandleDisconnection();
    void SafeCleanup();
    void ScheduleReconnect();

    Task ConnectionTimeoutCheck();
    Task Heartbeat();
    Task Reconnect();

    // These two reach up to the panels, from PushDispatch.cpp. They throw when a panel is not there.
    static void GreetHomeScreen();
    static void Dispatch(const WebSocketResponse<Json>& push);

    static inline Ref<WebSocketManager> _instance;

    std::string serverUrl = BuildSettings::Current().pushUrl;
    std::string authToken;
    std::deque<std::function<void()>> _mainThreadActions;
    std::unique_ptr<WebSocket> _webSocket;
    /// Owns the socket's queued news and the timed tasks, so that nothing of an old connection touches a newer one.
    Scope _connection;
    Job _reconnect;
    bool _isConnecting = false;
    bool _isConnected = false;
    bool _shouldReconnect = true;
};

} // namespace net
} // namespace Tools
