#pragma once

#include "engine/app/AppContainer.h"
#include "engine/net/Mqtt.h"

inline namespace Model {

/// The container event for a message from the broker.
struct MqttTopic {
    std::string code;     ///< the payload
    std::string topicmsg; ///< the topic that it came on
};

/// Turns a broker's messages into events, and publishes texts. The container does not register it. Both operations
/// return at once, and a failure is logged.
class MqttclinetModel final : public ModelBase {
public:
    void Init() override;

    /// Connects and subscribes, in place of any earlier client.
    void CreatClient(const std::string& ClinetID, const std::string& IP, int port,
                     const std::vector<std::string>& Topic);
    void SendMessage(const std::string& topic, const std::string& message);

private:
    Task Connect(std::string clientId, std::string host, int port, std::vector<std::string> topics);

    std::unique_ptr<MqttClient> mqttClient;
    Scope _session;
};

} // namespace Model
