#pragma once

#include "engine/time/Task.h"

#include <string>

inline namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Seconds without any data after which the request fails; 0 waits for ever.
    double timeout = 0;
    /// A longer answer fails the request.
    std::size_t maxBytes = 32 << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Set for a connection error or an error status. It never holds the URL's query.
    std::string error;

    [[nodiscard]] bool IsOk() const { return error.empty(); }
};

/// One request on its way. The transport fills it in on the main thread; destroying it abandons the request.
struct HttpExchange {
    HttpRequest request;
    HttpResponse response;
    bool isDone = false;
    std::size_t bytesReceived = 0;
    /// 0 while unknown.
    std::size_t bytesExpected = 0;
    /// Whatever the transport keeps for this request.
    std::shared_ptr<void> transfer;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Start(const std::shared_ptr<HttpExchange>& exchange) = 0;
};

/// True for an http or https URL.
bool IsWebAddress(const std::string& address);

/// The real network. Certificates are always verified, against the system's authorities and those in `caFile`. A
/// request with headers of its own, which may hold a token, follows no redirect to another origin.
std::shared_ptr<HttpTransport> MakeNetworkTransport(const std::string& caFile);

/// Sends a request to an http or https address; any other address fails. It is abandoned with this object.
///
///     HttpCall call({.url = url});
///     co_await call.Finished();
///     if (call.Response().IsOk()) ...
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);

    static void SetTransport(std::shared_ptr<HttpTransport> transport);

    Task Finished() const;
    [[nodiscard]] bool IsDone() const { return _exchange->isDone; }
    [[nodiscard]] std::size_t BytesReceived() const { return _exchange->bytesReceived; }
    /// From 0 to 1.
    [[nodiscard]] double Progress() const;
    [[nodiscard]] const HttpResponse& Response() const { return _exchange->response; }

private:
    std::shared_ptr<HttpExchange> _exchange = std::make_shared<HttpExchange>();
};

} // namespace Engine
