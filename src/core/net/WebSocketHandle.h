#pragma once

#include "core/net/LogMask.h"
#include "core/net/WebSocketManager.h"
#include "engine/app/Log.h"

inline namespace Tools {
inline namespace net {

/// Handlers that log the push client's events, for a developer to subscribe. The game subscribes none of them.
class WebSocketHandle final : public Behaviour {
public:
    void OnConnected() { Log::Debug("WebSocket connected"); }
    void OnDisconnected() { Log::Warning("WebSocket disconnected"); }
    void OnError(const std::string& msg) { Log::Error("WebSocket error: {0}", msg); }
    void OnConnectionTimeout() { Log::Warning("Connection timed out"); }
    void OnAuthRequired() { Log::Debug("Re-authentication might be needed"); }
    void HandleDataUpdate(const std::string& payload) {
        Log::Debug("Processing data update: {0}", MaskSecrets("", payload));
    }

    void HandleAuthRequired() {
        Log::Debug("Authentication required");
        SendAuthMessage();
    }

    /// The token travels with the connect.
    void SendAuthMessage() { WebSocketManager::Instance().Connect(); }
};

} // namespace net
} // namespace Tools
