/*
 * Runs the MQTT connection: each new client replaces the last one's session, a coroutine connects
 * and subscribes, and incoming messages go out as MqttTopic events.
 */
#include "model/MqttclinetModel.h"

#include "core/OmbrelApp.h"
#include "engine/app/Log.h"

inline namespace Model {

void MqttclinetModel::Init() {
    Log::Debug("");
}

void MqttclinetModel::CreatClient(const std::string& ClinetID, const std::string& IP, int port,
                                  const std::vector<std::string>& Topic) {
    // Must come before Current() is read, so that the new connection isn't started under the old
    // session.
    _session.End();
    Clock::Start(_session.Current(), Connect(ClinetID, IP, port, Topic));
}

void MqttclinetModel::SendMessage(const std::string& topic, const std::string& message) {
    if (mqttClient)
        Clock::Start(_session.Current(), mqttClient->Publish(topic, message));
    else
        Log::Error("MQTT: there is no client to send with");
}

// Takes its arguments by value, because the caller's references may be gone when the coroutine
// resumes after a co_await.
Task MqttclinetModel::Connect(std::string clientId, std::string host, int port, std::vector<std::string> topics) {
    mqttClient = std::make_unique<MqttClient>(clientId);
    // Both handlers are attached before connecting, so that early events aren't missed.
    mqttClient->Disconnected.Subscribe(_session.Current(),
                                       [](const std::string& result) { Log::Debug("MQTT disconnected: {0}", result); });
    mqttClient->Received.Subscribe(_session.Current(), [](const std::string& topic, const std::string& payload) {
        SendEvent(MqttTopic{.code = ToUtf8(ToUtf16(payload)), .topicmsg = topic});
    });
    co_await mqttClient->Connect(host, port);
    for (const std::string& topic : topics) {
        co_await mqttClient->Subscribe(topic);
        Log::Debug("MQTT subscribed: {0}", topic);
    }
}

} // namespace Model
