#pragma once

#include "core/OmbrelApp.h"
#include "core/net/WebRequestHelper.h"

inline namespace Command {

/// One request to the game server, with the login token. It runs on the persistent host, so it completes even when
/// its sender has been closed.
class ServerRequest : public CommandBase {
public:
    void Execute() final;

protected:
    /// A request without a body is a GET.
    ServerRequest(std::string path, std::optional<Json> body) : _path(std::move(path)), _body(std::move(body)) {}

private:
    virtual Task MakeTask(std::string url, std::optional<std::string> jsonData, std::string token) = 0;

    std::string _path;
    std::optional<Json> _body;
};

/// A request whose answer carries a `T`.
template <class T>
class ServerCommand : public ServerRequest {
protected:
    using ServerRequest::ServerRequest;

    virtual void OnSuccess(T) {}

    /// For the few commands that also act on a failure.
    virtual void OnAnswer(ServerResponse<T> response) {
        if (response.isSuccess)
            OnSuccess(std::move(response.data));
    }

private:
    Task MakeTask(std::string url, std::optional<std::string> jsonData, std::string token) final {
        auto onCompletion = [this, keepAlive = shared_from_this()](ServerResponse<T> response) {
            OnAnswer(std::move(response));
        };
        if (jsonData)
            return WebRequestHelper<T>::PostRequest(std::move(url), *jsonData, std::move(token), onCompletion);
        return WebRequestHelper<T>::GetRequest(std::move(url), std::move(token), onCompletion);
    }
};

template <class T>
class GetCommand : public ServerCommand<T> {
protected:
    explicit GetCommand(std::string path) : ServerCommand<T>(std::move(path), std::nullopt) {}
};

template <class T>
class PostCommand : public ServerCommand<T> {
protected:
    explicit PostCommand(std::string path, Json body = Json::Object())
        : ServerCommand<T>(std::move(path), std::move(body)) {}
};

} // namespace Command
