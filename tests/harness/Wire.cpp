/*
 * Records each request and looks for its answer in a fixed order: a one-time fault for the path,
 * the path's script, the handler for other game server requests, the network, and last a default
 * failure for the game server. A request that ends up with no answer is held until a test replies
 * to it. Held exchanges are kept as weak pointers, so one that the game drops disappears from the
 * counts by itself.
 */
#include "harness/Wire.h"

#include "core/BuildSettings.h"

#include <algorithm>

namespace {

void Finish(HttpExchange& exchange, const HttpResponse& response) {
    exchange.response = response;
    exchange.bytesReceived = exchange.bytesExpected = response.body.size();
    exchange.isDone = true;
}

// Over means answered, or dropped by its owner. The order matters: `lock` is only dereferenced
// once the exchange is known to exist.
bool IsOver(const std::weak_ptr<HttpExchange>& exchange) {
    return exchange.expired() || exchange.lock()->isDone;
}

} // namespace

HttpResponse Success(const Json& data) {
    return {200, Json{{"code", 200}, {"msg", "操作成功"}, {"data", data}, {"isSuccess", true}}.Dump()};
}

// Refusals also travel as HTTP 200. Only `code` and `isSuccess` in the envelope tell them from a
// success.
HttpResponse Failure(const std::string& msg, int code) {
    return {200, Json{{"code", code}, {"msg", msg}, {"isSuccess", false}}.Dump()};
}

Json Page(const Json& records, int total, int current) {
    return {{"current", current}, {"size", 10}, {"total", total}, {"records", records}};
}

void Wire::Respond(const std::string& path, const HttpResponse& response) {
    AnswerWith(path, [response](const HttpRequest&) { return response; });
}

void Wire::Hold(const std::string& path) {
    // Start puts a request whose script returns nothing among the held ones.
    AnswerWith(path, [](const HttpRequest&) { return std::nullopt; });
}

// The index counts only requests still open, oldest first. After a reply to index 0, the next
// oldest becomes index 0.
void Wire::Reply(const std::string& path, const HttpResponse& response, std::size_t index) {
    const auto held = HeldAt(path);
    if (index >= held.size())
        throw std::runtime_error("No such request is waiting: " + path);
    Finish(*held[index], response);
}

std::size_t Wire::HeldCount() const {
    return std::ranges::count_if(_held, [](const auto& exchange) { return !IsOver(exchange); });
}

void Wire::ReplyToHeld(std::size_t index, const HttpResponse& response) {
    for (const auto& exchange : _held) {
        // The index goes down only for open exchanges. With one done, then A and B open, index 1
        // skips the done one, drops to 0 at A and answers B.
        if (!IsOver(exchange) && index-- == 0) {
            Finish(*exchange.lock(), response);
            return;
        }
    }
    throw std::runtime_error("No such request is waiting");
}

std::vector<std::shared_ptr<HttpExchange>> Wire::HeldAt(const std::string& path) const {
    std::vector<std::shared_ptr<HttpExchange>> held;
    for (const auto& exchange : _held) {
        if (!IsOver(exchange) && PathOf(exchange.lock()->request.url) == path)
            held.push_back(exchange.lock());
    }
    return held;
}

std::vector<std::string> Wire::Paths() const {
    std::vector<std::string> paths;
    for (const HttpRequest& request : _sent)
        paths.push_back(PathOf(request.url));
    return paths;
}

std::vector<std::string> Wire::Bodies(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const HttpRequest& request : _sent) {
        if (PathOf(request.url) == path)
            bodies.push_back(request.body);
    }
    return bodies;
}

std::string Wire::PathOf(const std::string& url) {
    const auto start = std::min(url.find('/', url.find("//") + 2), url.size());
    return url.substr(start, url.find('?') - start);
}

void Wire::UseNetwork(std::shared_ptr<HttpTransport> network, std::function<void()> beforeSending) {
    _network = std::move(network);
    _beforeSending = std::move(beforeSending);
}

bool Wire::IsNetworkBusy() {
    std::erase_if(_onNetwork, IsOver);
    return !_onNetwork.empty();
}

void Wire::Start(const std::shared_ptr<HttpExchange>& exchange) {
    // The reference points into `_sent`, so a script must not start another request or call Forget
    // while it still reads its argument.
    const HttpRequest& request = _sent.emplace_back(exchange->request);
    std::optional<HttpResponse> response;
    if (const auto fault = _faults.find(PathOf(request.url)); fault != _faults.end()) {
        response = fault->second;
        // The fault is copied out and erased even when it is empty, so it holds one request and
        // the next goes on as usual.
        _faults.erase(fault);
    } else if (const auto script = _scripts.find(PathOf(request.url)); script != _scripts.end()) {
        response = script->second(request);
    } else if (_others && request.url.starts_with(BuildSettings::Current().apiBase)) {
        response = _others(request);
    } else if (_network) {
        // The hook runs before the network sees the request, and only for requests that really go
        // there.
        _beforeSending();
        _onNetwork.push_back(exchange);
        _network->Start(exchange);
        return;
    } else if (request.url.starts_with(BuildSettings::Current().apiBase)) {
        response = Failure("unscripted", 1000);
    }
    if (response)
        Finish(*exchange, *response);
    else
        _held.push_back(exchange);
}
