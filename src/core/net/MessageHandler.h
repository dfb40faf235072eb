#pragma once

#include "core/widgets/ButtonPro.h"

inline namespace Tools {
inline namespace net {

/// A developer's console for the push client, over the template of the same name. The game never shows it.
class MessageHandler final : public Behaviour {
private:
    void OnStart() override;
    void SendMessage();
    void OnConnectionEvent(std::string_view event);
    void UpdateConnectionStatus();
    void Append(std::string_view kind, std::string_view text);

    Text connectionStatus = Bind("connectionStatus");
    InputField messageInput = Bind("messageInput");
    Text receivedMessages = Bind("receivedMessages");
    ButtonPro& sendButton = Bind("sendButton");
    ButtonPro& connectButton = Bind("connectButton");
    ButtonPro& disconnectButton = Bind("disconnectButton");
};

} // namespace net
} // namespace Tools
