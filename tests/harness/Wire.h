#pragma once

#include "engine/data/Json.h"
#include "engine/net/Http.h"

#include <map>

inline Json operator""_json(const char* text, std::size_t length) {
    return Json::Parse({text, length});
}

/// A successful envelope around `data`.
HttpResponse Success(const Json& data = {});
HttpResponse Failure(const std::string& msg, int code = 500);
/// A page of a server list.
Json Page(const Json& records, int total, int current = 1);

/// Records every request and answers it as scripted, by its URL's path. One without a script goes to the network when
/// there is one. Otherwise a request to the game server gets a failure that shows nothing, and any other stays open.
class Wire final : public HttpTransport {
public:
    using Script = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// From now on. A script that returns nothing holds the request.
    void AnswerWith(const std::string& path, Script script) { _scripts[path] = std::move(script); }
    void Answer(const std::string& path, const Json& data = {}) { Respond(path, Success(data)); }
    void Refuse(const std::string& path, const std::string& msg) { Respond(path, Failure(msg)); }
    void Respond(const std::string& path, const HttpResponse& response);
    void Hold(const std::string& path);
    void Unscript(const std::string& path) { _scripts.erase(path); }
    /// Only the next request to that path gets this answer, or is held when there is none; the rest go on as before.
    void FaultOnce(const std::string& path, std::optional<HttpResponse> fault) { _faults[path] = std::move(fault); }
    void ClearFaults() { _faults.clear(); }
    /// Every held request, to any path.
    [[nodiscard]] std::size_t HeldCount() const;
    /// Answers one held request, whatever its path.
    void ReplyToHeld(std::size_t index, const HttpResponse& response);
    /// For every request to the game server that has no script of its own.
    void AnswerOthersWith(Script script) { _others = std::move(script); }

    /// Answers a held request to that path, by default the oldest.
    void Reply(const std::string& path, const HttpResponse& response, std::size_t index = 0);
    /// The held requests to that path that nobody has abandoned.
    [[nodiscard]] std::size_t Held(const std::string& path) const { return HeldAt(path).size(); }

    /// What was sent since the last `Forget`.
    [[nodiscard]] const std::vector<HttpRequest>& Sent() const { return _sent; }
    [[nodiscard]] std::vector<std::string> Paths() const;
    [[nodiscard]] std::vector<std::string> Bodies(const std::string& path) const;
    void Forget() { _sent.clear(); }

    static std::string PathOf(const std::string& url);

    /// The harness's own side.
    void UseNetwork(std::shared_ptr<HttpTransport> network, std::function<void()> beforeSending);
    [[nodiscard]] bool IsNetworkBusy();
    void Start(const std::shared_ptr<HttpExchange>& exchange) override;

private:
    [[nodiscard]] std::vector<std::shared_ptr<HttpExchange>> HeldAt(const std::string& path) const;

    std::map<std::string, Script> _scripts;
    std::map<std::string, std::optional<HttpResponse>> _faults;
    Script _others;
    std::vector<HttpRequest> _sent;
    std::vector<std::weak_ptr<HttpExchange>> _held;
    std::vector<std::weak_ptr<HttpExchange>> _onNetwork;
    std::shared_ptr<HttpTransport> _network;
    std::function<void()> _beforeSending;
};
