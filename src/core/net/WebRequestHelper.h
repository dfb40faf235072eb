#pragma once

#include "core/net/JsonHelper.h"
#include "engine/net/Http.h"

inline namespace Tools {
inline namespace net {

/// The part of a request that does not depend on its payload's type.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// Reads the envelope with its payload, which may throw; returns what hands it to the caller.
    using Reader = std::function<std::function<void()>(const Json& envelope)>;

    static Task Get(std::string url, std::string token, Reader read);
    static Task PostForm(std::string url, const Form& formData, std::string token, Reader read);
    static Task PostJson(std::string url, std::string jsonData, std::string token, Reader read);

private:
    static Task Run(HttpRequest request, std::string token, bool isJson, Reader read);
    static void SetRequestHeaders(HttpRequest& request, const std::string& token, bool isJson);
    static void HandleResponse(const std::string& url, const HttpResponse& response, const Reader& read);
    static void HandleUnauthorized();
    static void InvokeCompletion(const Json& envelope, const std::function<void()>& onCompletion);
};

/// Makes the task of one exchange with the game server; the caller starts it on its own behaviour. A POST shows the
/// loading mask, a failure shows its alert, and a 401 logs the player out. The completion gets every envelope that was
/// read, successful or not.
template <class T>
class WebRequestHelper {
public:
    using Completion = std::function<void(ServerResponse<T>)>;

    static Task GetRequest(std::string url, std::string token, Completion onCompletion) {
        return WebRequest::Get(std::move(url), std::move(token), ReaderFor(std::move(onCompletion)));
    }

    static Task PostRequest(std::string url, const WebRequest::Form& formData, std::string token,
                            Completion onCompletion) {
        return WebRequest::PostForm(std::move(url), formData, std::move(token), ReaderFor(std::move(onCompletion)));
    }

    static Task PostRequest(std::string url, std::string jsonData, std::string token, Completion onCompletion) {
        return WebRequest::PostJson(std::move(url), std::move(jsonData), std::move(token),
                                    ReaderFor(std::move(onCompletion)));
    }

private:
    static WebRequest::Reader ReaderFor(Completion onCompletion) {
        return [onCompletion = std::move(onCompletion)](const Json& envelope) -> std::function<void()> {
            auto response = std::same_as<T, std::string> ? JsonHelper::WithTextPayload(envelope).As<ServerResponse<T>>()
                                                         : envelope.As<ServerResponse<T>>();
            return [&onCompletion, response = std::move(response)]() mutable {
                if (onCompletion)
                    onCompletion(std::move(response));
            };
        };
    }
};

} // namespace net
} // namespace Tools
