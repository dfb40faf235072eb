/*
 * Runs an MQTT client on the main loop, without a thread of its own. Serve is called every frame
 * and lets mosquitto read and write, while the library's callbacks only change flags, the set of
 * unacknowledged ids and the inbox. The tasks wait by looking at that state once a frame, and
 * Serve passes messages on after the library has returned. Connect must have succeeded before
 * Subscribe or Publish can.
 */
#include "engine/net/Mqtt.h"

#include <QHostInfo>
#include <mosquitto.h>

#include <mutex>

inline namespace Engine {
namespace {

// The broker may drop a client that is silent for one and a half times this, about 22 seconds, so
// Serve has to keep running.
constexpr int KeepAliveSeconds = 15;
constexpr int AtMostOnce = 0;
constexpr int AtLeastOnce = 1;
/// So that a flood cannot hold up a frame.
constexpr std::size_t MostMessagesPerFrame = 100;

void Check(int result) {
    if (result != MOSQ_ERR_SUCCESS)
        throw MqttError(std::string("MQTT: ") + mosquitto_strerror(result));
}

MqttClient& Owner(void* userData) {
    return *static_cast<MqttClient*>(userData);
}

/// The library's own look-up would block.
class AddressLookup : public QObject {
public:
    // A host that is already a numeric address is parsed here and needs no look-up.
    explicit AddressLookup(const std::string& host) : _address(QString::fromStdString(host)) {
        if (!IsDone())
            QHostInfo::lookupHost(QString::fromStdString(host), this, &AddressLookup::Choose);
    }

    [[nodiscard]] bool IsDone() const { return _wasAnswered || !_address.isNull(); }
    /// Empty for an unknown host.
    [[nodiscard]] std::string Address() const { return _address.toString().toStdString(); }

private:
    void Choose(const QHostInfo& info) {
        // Takes the first IPv4 address, or the last of the others if there is none: of two IPv6
        // addresses followed by two IPv4 ones, the third is chosen. A failed look-up has no
        // addresses and leaves it null.
        for (const QHostAddress& address : info.addresses()) {
            if (_address.protocol() != QAbstractSocket::IPv4Protocol)
                _address = address;
        }
        _wasAnswered = true;
    }

    QHostAddress _address;
    bool _wasAnswered = false;
};

} // namespace

MqttClient::MqttClient(const std::string& clientId) : _client(nullptr, mosquitto_destroy) {
    static std::once_flag once;
    std::call_once(once, mosquitto_lib_init);
    // A null id makes the library choose one, which it allows only with a clean session, the true
    // here. The last argument is what Owner gets back in the callbacks.
    _client.reset(mosquitto_new(clientId.empty() ? nullptr : clientId.c_str(), true, this));
    if (!_client)
        throw MqttError("MQTT: no client can be made with that id");

    // The callbacks only take notes: a listener might throw, or destroy the client under the library's feet.
    mosquitto_connect_callback_set(_client.get(), [](mosquitto*, void* self, int result) {
        Owner(self)._isConnected = result == 0;
        Owner(self)._connectResult = mosquitto_connack_string(result);
    });
    mosquitto_subscribe_callback_set(
        _client.get(), [](mosquitto*, void* self, int id, int, const int*) { Owner(self)._unacknowledged.erase(id); });
    mosquitto_publish_callback_set(_client.get(),
                                   [](mosquitto*, void* self, int id) { Owner(self)._unacknowledged.erase(id); });
    mosquitto_message_callback_set(_client.get(), [](mosquitto*, void* self, const mosquitto_message* message) {
        const auto* payload = static_cast<const char*>(message->payload);
        // The library frees the message after the callback, so it is copied. The payload has no
        // closing zero, so its length must be given.
        Owner(self)._inbox.emplace_back(message->topic, std::string(payload, payload + message->payloadlen));
    });
    Clock::Frame().Subscribe(_alive.Current(), [this](double) { Serve(); });
}

Task MqttClient::Connect(std::string host, int port) {
    const AddressLookup lookup(host);
    while (!lookup.IsDone())
        co_await NextFrame();
    const std::string address = lookup.Address();
    Check(address.empty() ? MOSQ_ERR_EAI
                          : mosquitto_connect_async(_client.get(), address.c_str(), port, KeepAliveSeconds));
    // From here on Serve drives the handshake; without this flag it would return at once and the
    // loop below would end.
    _hasSocket = true;
    // Ends when the broker accepts, or when Serve finds the socket gone. In the second case
    // Disconnected has been emitted before this throws.
    while (_hasSocket && !_isConnected)
        co_await NextFrame();
    if (!_isConnected)
        throw MqttError("MQTT: " + _connectResult);
}

Task MqttClient::Subscribe(std::string topic) {
    int id = 0;
    Check(mosquitto_subscribe(_client.get(), &id, topic.c_str(), AtMostOnce));
    co_await Acknowledgement(id);
}

Task MqttClient::Publish(std::string topic, std::string payload) {
    int id = 0;
    // Without a connection this fails at once instead of waiting for an acknowledgement.
    Check(_isConnected ? mosquitto_publish(_client.get(), &id, topic.c_str(), static_cast<int>(payload.size()),
                                           payload.data(), AtLeastOnce, false)
                       : MOSQ_ERR_NO_CONN);
    co_await Acknowledgement(id);
}

// Noting the id after the send is early enough, as the answer is only read by a later Serve.
Task MqttClient::Acknowledgement(int messageId) {
    _unacknowledged.insert(messageId);
    // The set is looked at before the connection, so an acknowledgement read in the same frame as
    // the loss still counts.
    while (_unacknowledged.contains(messageId)) {
        Check(_isConnected ? MOSQ_ERR_SUCCESS : MOSQ_ERR_CONN_LOST);
        co_await NextFrame();
    }
}

void MqttClient::Serve() {
    if (!_hasSocket)
        return;
    // A pass reads one packet.
    std::size_t passes = 0;
    // Goes on while each pass has brought a message. With three waiting, the fourth pass finds 3
    // messages for 4 passes and stops; the rest waits for the next frame.
    do
        _hasSocket = mosquitto_loop(_client.get(), 0, 1) == MOSQ_ERR_SUCCESS && mosquitto_socket(_client.get()) >= 0;
    while (_hasSocket && _inbox.size() >= ++passes && passes < MostMessagesPerFrame);
    _isConnected = _isConnected && _hasSocket;

    const Lifetime alive = _alive.Current();
    // The inbox is moved out first, so the loop stays valid when a listener destroys the client.
    // After that no member may be touched, hence the check of the lifetime.
    for (const auto& [topic, payload] : std::exchange(_inbox, {})) {
        Received.Emit(topic, payload);
        if (!alive.IsAlive())
            return;
    }
    // Comes after the last messages, and once for each lost connection, since the next Serve
    // returns early. The text is copied because a listener may destroy the client that holds it.
    if (!_hasSocket)
        Disconnected.Emit(std::string(_connectResult));
}

} // namespace Engine
