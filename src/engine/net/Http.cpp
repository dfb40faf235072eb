/*
 * Sends HTTP requests through one installed transport and lets callers poll the outcome. HttpCall
 * checks the request and hands a shared exchange to the transport, so SetTransport must come
 * before the first valid call. NetworkTransport starts a Qt reply and hangs a Transfer on the
 * exchange, whose slots fill in the response and at last set isDone. The exchange owns the
 * Transfer, so when the last holder of the exchange lets go, the reply is aborted.
 */
#include "engine/net/Http.h"

#include "engine/app/Shared.h"
#include "engine/data/Format.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSslConfiguration>

inline namespace Engine {
namespace {

/// Ties a reply to its exchange, and aborts it when the exchange goes first.
class Transfer : public QObject {
public:
    Transfer(HttpExchange& exchange, QNetworkReply* reply) : _exchange(exchange), _reply(reply) {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::Receive);
        connect(reply, &QNetworkReply::finished, this, &Transfer::Finish);
    }

    ~Transfer() override {
        if (!_reply)
            return;
        // abort() emits finished at once, which would run Finish while the exchange is being
        // destroyed; so the signals are cut first.
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }

private:
    void Receive() {
        HttpResponse& response = _exchange.response;
        response.body += _reply->readAll().toStdString();
        _exchange.bytesReceived = response.body.size();
        _exchange.bytesExpected = _reply->header(QNetworkRequest::ContentLengthHeader).toULongLong();
        // With a limit of 10 bytes, 10 pass and 11 fail.
        if (response.body.size() > _exchange.request.maxBytes) {
            // The error has to be set before the abort, which runs Finish at once: Finish keeps an
            // error that is already there and would otherwise report the abort itself.
            response = {.error = "The answer is too large"};
            _reply->abort();
        }
    }

    void Finish() {
        HttpResponse& response = _exchange.response;
        response.status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The body is kept beside the error, which reads like "HTTP 404 Not Found".
        if (response.status >= 400) {
            const auto reason = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            response.error = Format("HTTP {0} {1}", response.status, reason.toStdString());
        } else if (response.IsOk() && _reply->error() != QNetworkReply::NoError) {
            static const QRegularExpression query(R"(\?\S*)");
            response.error = _reply->errorString().remove(query).toStdString();
        }
        // Set last, so that whoever polls it finds the response complete.
        _exchange.isDone = true;
    }

    HttpExchange& _exchange;
    // The manager is the reply's parent and may delete it first; the pointer is then null and the
    // destructor has nothing to abort.
    QPointer<QNetworkReply> _reply;
};

class NetworkTransport final : public HttpTransport {
public:
    explicit NetworkTransport(std::string caFile) : _caFile(std::move(caFile)) {}

    void Start(const std::shared_ptr<HttpExchange>& exchange) override {
        const HttpRequest& source = exchange->request;
        QNetworkRequest request(QUrl(QString::fromStdString(source.url)));
        for (const auto& [name, value] : source.headers)
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        // Without headers, a redirect may go to another host, but not from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, source.headers.empty()
                                                                           ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                           : QNetworkRequest::SameOriginRedirectPolicy);
        // HTTP/2 would send the header names in lower case.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // Qt takes milliseconds, so 2.5 seconds become 2500, and 0 switches the timeout off.
        request.setTransferTimeout(static_cast<int>(source.timeout * 1000));
        request.setSslConfiguration(Network().tls);
        QNetworkAccessManager& manager = Network().manager;
        // Only "POST" sends the body; every other method goes out as a GET.
        QNetworkReply* reply = source.method == "POST" ? manager.post(request, QByteArray::fromStdString(source.body))
                                                       : manager.get(request);
        exchange->transfer = std::make_shared<Transfer>(*exchange, reply);
    }

private:
    struct Session {
        QNetworkAccessManager manager;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    };

    /// Made at the first request, so that loading the authorities does not delay the first frame.
    Session& Network() {
        if (!_session) {
            _session = std::make_unique<Session>();
            // These authorities are added to the system's and do not replace them.
            if (!_caFile.empty())
                _session->tls.addCaCertificates(QString::fromStdString(_caFile));
        }
        return *_session;
    }

    std::string _caFile;
    std::unique_ptr<Session> _session;
};

/// A line break in a value, such as a token that a server issued, would start a header of its own.
bool BreaksLine(const std::pair<std::string, std::string>& header) {
    return header.second.find_first_of("\r\n") != std::string::npos;
}

} // namespace

bool IsWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

std::shared_ptr<HttpTransport> MakeNetworkTransport(const std::string& caFile) {
    return std::make_shared<NetworkTransport>(caFile);
}

// A request that fails the check never reaches the transport and is done at once, with its error
// set.
HttpCall::HttpCall(HttpRequest request) {
    _exchange->request = std::move(request);
    if (IsWebAddress(_exchange->request.url) && std::ranges::none_of(_exchange->request.headers, BreaksLine)) {
        Shared<std::shared_ptr<HttpTransport>>()->Start(_exchange);
    } else {
        _exchange->response.error = "Not a valid http or https request";
        _exchange->isDone = true;
    }
}

void HttpCall::SetTransport(std::shared_ptr<HttpTransport> transport) {
    Shared<std::shared_ptr<HttpTransport>>() = std::move(transport);
}

// The task reads this object every frame, so the call must outlive it.
Task HttpCall::Finished() const {
    // Even an immediate failure arrives a frame later, so that a caller is never called back from inside its own call.
    do
        co_await NextFrame();
    while (!IsDone());
}

// 50 of 200 expected bytes give 0.25. While the length is unknown, this stays 0 and jumps to 1 on
// success; a failed call without a length stays at 0.
double HttpCall::Progress() const {
    if (_exchange->bytesExpected == 0)
        return IsDone() && Response().IsOk() ? 1 : 0;
    return std::min(1.0, static_cast<double>(_exchange->bytesReceived) / static_cast<double>(_exchange->bytesExpected));
}

} // namespace Engine
