/*
 * Connects the console's buttons and texts to the shared `WebSocketManager`. Client events and
 * button clicks come in through the subscriptions made in `OnStart`; messages and errors are
 * appended to the received text, while connection changes refresh the status line. The status is
 * read from the client each time, so no copy of it is kept here.
 */
#include "core/net/MessageHandler.h"

#include "core/net/WebSocketManager.h"
#include "engine/app/Log.h"

inline namespace Tools {
inline namespace net {

void MessageHandler::OnStart() {
    auto& client = WebSocketManager::Instance();
    // `WhileAlive` ends the subscriptions with this behaviour; the client is shared and could
    // otherwise call into a destroyed object.
    client.onConnected.Subscribe(WhileAlive(), [this] { OnConnectionEvent("Connected"); });
    client.onDisconnected.Subscribe(WhileAlive(), [this] { OnConnectionEvent("Disconnected"); });
    client.onMessageReceived.Subscribe(WhileAlive(), [this](const auto& message) { Append("Received", message); });
    client.onError.Subscribe(WhileAlive(), [this](const auto& error) { Append("Error", error); });
    sendButton.OnClick(WhileAlive(), [this] { SendMessage(); });
    connectButton.OnClick(WhileAlive(), [] { WebSocketManager::Instance().Connect(); });
    disconnectButton.OnClick(WhileAlive(), [this] {
        WebSocketManager::Instance().Disconnect(false);
        // The client raises no event for a disconnection that it was asked for.
        UpdateConnectionStatus();
    });
    // The client may have connected before this console started, in which case no event would set
    // the first status.
    UpdateConnectionStatus();
}

void MessageHandler::SendMessage() {
    if (messageInput.GetText().empty())
        return;
    WebSocketManager::Instance().Send(messageInput.GetText());
    messageInput.SetText("");
}

void MessageHandler::OnConnectionEvent(std::string_view event) {
    Log::Debug("{0} event handled", event);
    UpdateConnectionStatus();
}

void MessageHandler::UpdateConnectionStatus() {
    const bool isConnected = WebSocketManager::Instance().IsConnected();
    connectionStatus.SetText(isConnected ? "Status: Connected" : "Status: Disconnected");
    connectionStatus.SetColor(isConnected ? Color{0, 1, 0, 1} : Color::Red());
}

void MessageHandler::Append(std::string_view kind, std::string_view text) {
    // Rebuilds the whole text with the new entry last. Starting from an empty text, the message hi
    // gives an empty line and then "[Received]: hi".
    receivedMessages.SetText(Format("{0}\n[{1}]: {2}", receivedMessages.GetText(), kind, text));
}

} // namespace net
} // namespace Tools
