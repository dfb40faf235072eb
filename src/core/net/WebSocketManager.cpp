/*
 * Keeps one push connection open: it connects, relays what the socket reports, sends heartbeats
 * and reconnects after a loss. The socket's listener only queues work; the frame subscription
 * drains the queue, and OnNews turns each entry into a state change, a signal or a parsed push.
 * Ending a connection goes through SafeCleanup, which ends the `_connection` scope and so retires
 * that connection's timed tasks and queued news. ScheduleReconnect has to run after that cleanup,
 * because it starts its task in the scope that is current at that moment.
 */
#include "core/net/WebSocketManager.h"

#include "core/GameManage.h"
#include "core/net/LogMask.h"
#include "engine/app/Log.h"
#include "engine/scene/Stage.h"

inline namespace Tools {
inline namespace net {
namespace {

std::string Masked(std::string_view message) {
    return MaskSecrets(GameManage::TargetChannelId, message);
}

} // namespace

WebSocketManager& WebSocketManager::Instance() {
    if (!_instance)
        Stage::MakePersistent("WebSocketManager").Add<WebSocketManager>();
    return *_instance.Get();
}

void WebSocketManager::OnCreate() {
    // A second instance destroys its own view and does not subscribe to the frame clock, so
    // `_instance` keeps pointing at the first.
    if (_instance) {
        GetView().Destroy();
        return;
    }
    _instance = *this;
    Clock::Frame().Subscribe(WhileAlive(), [this](double) { RunQueuedActions(); });
}

void WebSocketManager::Connect() {
    _shouldReconnect = true;
    if (_isConnecting || _isConnected)
        return;
    Log::Debug("Connecting to WebSocket server: {0}", serverUrl);
    // Ends the previous scope first, so a reconnect still waiting there cannot fire into this
    // attempt. The timeout check and the listener below then belong to the new scope.
    SafeCleanup();
    _isConnecting = true;
    Clock::Start(_connection.Current(), ConnectionTimeoutCheck());

    WebSocketRequest request{Format("{0}{1}", serverUrl, GameManage::TargetChannelId)};
    if (!authToken.empty()) {
        request.headers.emplace_back(tokenHeaderName, authToken);
        Log::Debug("Added auth header: {0}", tokenHeaderName);
    }
    const auto listener = [this, connection = _connection.Current()](const WebSocketNews& news) {
        // The scope is captured when the socket opens but tested when the action runs, so news
        // that sat in the queue while its connection was replaced is dropped.
        EnqueueAction([this, connection, news] {
            if (connection.IsAlive())
                OnNews(news);
        });
    };
    _webSocket = WebSocketTransport::Current().Open(request, listener);
}

void WebSocketManager::Disconnect(bool tryReconnect) {
    _shouldReconnect = tryReconnect;
    // Has to be read before SafeCleanup clears the flag. The retry is decided when the queued
    // action runs, so a Connect made in between, which sets `_webSocket`, suppresses it.
    if (_isConnecting) {
        EnqueueAction([this] {
            ReportError("Connection failed: the connect was cancelled");
            ScheduleReconnect();
        });
    }
    SafeCleanup();
}

void WebSocketManager::Send(const std::string& message) {
    SendOrLose(message, "Failed to send message: ");
}

bool WebSocketManager::SendOrLose(const std::string& message, std::string_view failure) {
    if (!_isConnected) {
        Log::Warning("Attempted to send message while not connected");
        return false;
    }
    if (const auto reason = _webSocket->Send(message)) {
        const std::string error = std::string(failure) + *reason;
        Log::Error("{0}", error);
        // Teardown is queued because Heartbeat calls this from a task that belongs to the very
        // scope the teardown ends.
        EnqueueAction([this, error, connection = _connection.Current()] {
            onError.Emit(error);
            // A newer connection is not the one that failed.
            if (connection.IsAlive())
                HandleDisconnection();
        });
        return false;
    }
    Log::Debug("Message sent: {0}", Masked(message));
    return true;
}

void WebSocketManager::EnqueueAction(std::function<void()> action) {
    if (action)
        _mainThreadActions.push_back(std::move(action));
}

void WebSocketManager::RunQueuedActions() {
    while (!_mainThreadActions.empty()) {
        // Moved out and popped before it runs, so an action may queue more. Those run in the same
        // drain, since the loop goes on until the queue is empty.
        const auto action = std::move(_mainThreadActions.front());
        _mainThreadActions.pop_front();
        // A standard exception, such as one from GreetHomeScreen when a panel is not there, ends
        // its own action but not the rest of the queue.
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("Main thread action error: {0}", error.what());
        }
    }
}

void WebSocketManager::OnNews(const WebSocketNews& news) {
    switch (news.kind) {
    case WebSocketNews::Kind::Opened: return OnOpened();
    case WebSocketNews::Kind::Message: return OnText(news.text);
    case WebSocketNews::Kind::Closed: return HandleDisconnection();
    case WebSocketNews::Kind::Failed: return OnFailed(news.text);
    }
}

void WebSocketManager::OnOpened() {
    Log::Debug("WebSocket connected successfully");
    // Both flags change before anything is started or raised: the timeout check does nothing once
    // `_isConnecting` is false, and a subscriber to onConnected can send at once.
    _isConnecting = false;
    _isConnected = true;
    Clock::Start(_connection.Current(), Heartbeat());
    onConnected.Emit();
    GreetHomeScreen();
}

void WebSocketManager::OnText(const std::string& text) {
    // Matched against the raw text, so the spacing must be exactly this. Such a message is not
    // dispatched, and the connection stays up.
    if (text.find(R"("error":"unauthorized")") != std::string::npos) {
        Log::Warning("Authentication failed, relogin required");
        onAuthRequired.Emit();
        return;
    }
    Log::Debug("Message received: {0}", Masked(text));
    OnMessageReceived(text);
}

void WebSocketManager::OnMessageReceived(const std::string& msg) {
    if (IsBlank(msg)) {
        Log::Warning("Received empty message");
        return;
    }
    try {
        Dispatch(Json::Parse(msg).As<WebSocketResponse<Json>>());
    } catch (const std::exception& error) {
        Log::Error("data = {0} ------ Failed to parse message: {1}", Masked(msg), error.what());
    }
}

void WebSocketManager::OnFailed(const std::string& reason) {
    // Before the socket has opened, HandleDisconnection would return at its first check, so the
    // other branch cleans up and retries itself, without raising onDisconnected.
    if (_isConnected) {
        ReportError("Receive error: " + reason);
        HandleDisconnection();
    } else {
        ReportError("Connection failed: " + reason);
        SafeCleanup();
        ScheduleReconnect();
    }
}

void WebSocketManager::ReportError(const std::string& error) {
    Log::Error("{0}", error);
    onError.Emit(error);
}

void WebSocketManager::HandleDisconnection() {
    if (!_isConnected)
        return;
    Log::Debug("WebSocket disconnected");
    SafeCleanup();
    // Raised before the retry is arranged, so the checks in ScheduleReconnect take account of a
    // subscriber that calls Connect or Disconnect(false).
    onDisconnected.Emit();
    ScheduleReconnect();
}

void WebSocketManager::SafeCleanup() {
    _isConnecting = false;
    _isConnected = false;
    _connection.End();
    _webSocket.reset();
}

void WebSocketManager::ScheduleReconnect() {
    if (_shouldReconnect && !_webSocket && !_reconnect.IsRunning())
        _reconnect = Clock::Start(_connection.Current(), Reconnect());
}

Task WebSocketManager::Reconnect() {
    Log::Debug("Reconnecting in {0} seconds...", reconnectDelay);
    co_await Wait(reconnectDelay);
    Connect();
}

Task WebSocketManager::ConnectionTimeoutCheck() {
    co_await Wait(connectionTimeout);
    if (!_isConnecting)
        co_return;
    Log::Error("Connection timeout");
    SafeCleanup();
    onConnectionTimeout.Emit();
    ScheduleReconnect();
}

Task WebSocketManager::Heartbeat() {
    // There is no exit condition: the loop ends with the scope in which OnOpened started it.
    while (true) {
        co_await Wait(heartbeatInterval);
        if (SendOrLose(R"({"type":"heartbeat"})", "Failed to send heartbeat: "))
            Log::Debug("Heartbeat sent");
    }
}

} // namespace net
} // namespace Tools
