/*
 * Opens web sockets through one installed transport and turns Qt's signals into news for a
 * listener. Each socket connects its signals, checks the headers and then opens. Messages pass
 * through Tell, while End delivers the final news and drops the listener, which keeps anything
 * from following it. Install must come before Current, which dereferences the transport.
 */
#include "engine/net/WebSocket.h"

#include "engine/app/Shared.h"
#include "engine/data/QtText.h"

#include <QSslConfiguration>
#include <QWebSocket>
#include <fmt/core.h>

inline namespace Engine {
namespace {

// 8,388,608 bytes. It is set for frames and for whole messages, since a message may be split into
// many frames.
constexpr quint64 LargestMessage = 8 << 20;

class NetworkSocket final : public WebSocket {
public:
    NetworkSocket(const WebSocketRequest& source, WebSocketListener listener, const std::string& caFile)
        : _listener(std::move(listener)) {
        using enum WebSocketNews::Kind;
        _socket.setMaxAllowedIncomingFrameSize(LargestMessage);
        _socket.setMaxAllowedIncomingMessageSize(LargestMessage);
        QObject::connect(&_socket, &QWebSocket::connected, [this] {
            _hasOpened = true;
            Tell({Opened});
        });
        QObject::connect(&_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            Tell({Message, text.toStdString()});
        });
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            // Binary messages are treated as text: decoding replaces malformed UTF-8, so the
            // listener gets valid UTF-8 either way.
            Tell({Message, QString::fromUtf8(bytes).toStdString()});
        });
        // The toolkit answers the server's close message by itself, and what follows is no failure.
        QObject::connect(&_socket, &QWebSocket::aboutToClose, [this] {
            // A socket that never opened is not reported as closed; that case is left to Fail.
            if (_hasOpened)
                End({Closed});
        });
        // A refused connect is first reported as a disconnection, and only then with its reason.
        QObject::connect(
            &_socket, &QWebSocket::disconnected, &_socket, [this] { Fail(); }, Qt::QueuedConnection);
        QObject::connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { Fail(); });

        QNetworkRequest request(QUrl(QString::fromStdString(source.url)));
        for (const auto& [name, value] : source.headers) {
            // A token that a server issued must not start a header of its own.
            if (value.find_first_of("\r\n") != std::string::npos) {
                // This news arrives while the socket is still being constructed, so before Open
                // has returned it. The socket is never opened, and Send then answers that it is
                // not open.
                End({Failed, "A header holds a line break"});
                return;
            }
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
        if (request.url().scheme() == "wss" && !caFile.empty()) {
            // A copy of the defaults, so the extra authorities count for this socket only.
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(QString::fromStdString(caFile));
            _socket.setSslConfiguration(tls);
        }
        _socket.open(request);
    }

    ~NetworkSocket() override {
        // The abort can still raise signals, and without a listener they come to nothing.
        _listener = {};
        _socket.abort();
    }

    std::optional<std::string> Send(const std::string& text) override {
        if (_socket.state() != QAbstractSocket::ConnectedState)
            return "the socket is not open";
        const QString message = ToQString(text);
        // Sizes are compared in UTF-8 bytes, not characters: "é" is one character but 2 bytes, so
        // taking 2 of 2 is a success.
        const qint64 size = message.toUtf8().size();
        // The toolkit counts the bytes of the message that it wrote, and stops at the first that it cannot.
        const qint64 taken = _socket.sendTextMessage(message);
        if (taken < size)
            return fmt::format("{} of {} bytes were taken: {}", taken, size, _socket.errorString().toStdString());
        return std::nullopt;
    }

private:
    void Tell(const WebSocketNews& news) const {
        if (_listener)
            _listener(news);
    }

    // The listener is dropped only after the call, as it is still running during it. Later calls
    // of Tell or End do nothing.
    void End(const WebSocketNews& news) {
        Tell(news);
        _listener = {};
    }

    void Fail() { End({WebSocketNews::Kind::Failed, _socket.errorString().toStdString()}); }

    WebSocketListener _listener;
    bool _hasOpened = false;
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    QWebSocket _socket;
};

class NetworkSockets final : public WebSocketTransport {
public:
    explicit NetworkSockets(std::string caFile) : _caFile(std::move(caFile)) {}

    // The socket keeps no link to this transport, so it may outlive it.
    std::unique_ptr<WebSocket> Open(const WebSocketRequest& request, WebSocketListener listener) override {
        return std::make_unique<NetworkSocket>(request, std::move(listener), _caFile);
    }

private:
    std::string _caFile;
};

} // namespace

void WebSocketTransport::Install(std::shared_ptr<WebSocketTransport> transport) {
    Shared<std::shared_ptr<WebSocketTransport>>() = std::move(transport);
}

WebSocketTransport& WebSocketTransport::Current() {
    return *Shared<std::shared_ptr<WebSocketTransport>>();
}

std::shared_ptr<WebSocketTransport> MakeWebSocketTransport(const std::string& caFile) {
    return std::make_shared<NetworkSockets>(caFile);
}

} // namespace Engine
