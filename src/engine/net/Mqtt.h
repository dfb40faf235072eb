#pragma once

#include "engine/time/Task.h"

#include <set>
#include <stdexcept>
#include <string>

struct mosquitto;

inline namespace Engine {

struct MqttError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// An MQTT client over TCP, with a clean session. Its socket is served once a frame and never blocks, so everything
/// happens on the main loop. Its tasks throw `MqttError`, and must end before it does.
class MqttClient {
public:
    explicit MqttClient(const std::string& clientId);

    /// Each of these ends when the broker has acknowledged it.
    Task Connect(std::string host, int port);
    Task Subscribe(std::string topic);
    /// At least once.
    Task Publish(std::string topic, std::string payload);

    /// With the topic and the payload.
    Signal<const std::string&, const std::string&> Received;
    /// With the broker's answer to the connect.
    Signal<const std::string&> Disconnected;

private:
    void Serve();
    Task Acknowledgement(int messageId);

    std::unique_ptr<mosquitto, void (*)(mosquitto*)> _client;
    bool _hasSocket = false;
    bool _isConnected = false;
    std::string _connectResult = "No answer from the broker";
    std::set<int> _unacknowledged;
    std::vector<std::pair<std::string, std::string>> _inbox;
    Scope _alive;
};

} // namespace Engine
