/*
 * Keeps handlers in one table keyed by method and path, and runs the matching one for each
 * request. `Route` wraps a handler in the token check and the success envelope and then registers
 * it through `RouteRaw`, so both sorts share the table and its check for duplicates.
 */
#include "net/Router.h"

namespace Server {
namespace {

constexpr int Success = 200;
constexpr int Unauthorized = 401;
constexpr int NotFound = 404;
constexpr int Refused = 500;

// Codes 401 and 404 are also sent as the HTTP status, whereas 500 appears only inside the
// envelope.
Reply Envelope(int code, std::string_view message, Json data = {}) {
    const Json envelope{{"code", code}, {"data", std::move(data)}, {"isSuccess", code == Success}, {"msg", message}};
    // A refusal is an answer like any other; only the envelope says that it failed.
    return {.status = code == Refused ? Success : code, .body = envelope.Dump()};
}

std::string Key(std::string_view method, std::string_view path) {
    return Format("{0} {1}", method, path);
}

} // namespace

void Router::Route(std::string_view method, std::string_view path, Handler handler) {
    // Before a login there are only the login itself, and the notices and articles of the login screen.
    const bool isOpen = path.starts_with("/app/") || path.starts_with("/dev/") ||
                        path == "/mp/baseConfig/getNoticePageList" || path == "/mp/baseConfig/contentInfo";
    RouteRaw(method, path, [this, isOpen, handler = std::move(handler)](const Request& request) {
        if (!isOpen && !_world.tokens.contains(request.token))
            return Envelope(Unauthorized, "登录已失效，请重新登录");
        return Envelope(Success, "操作成功", handler(request));
    });
}

void Router::RouteRaw(std::string_view method, std::string_view path, RawHandler handler) {
    if (!_handlers.emplace(Key(method, path), std::move(handler)).second)
        throw std::logic_error(Key(method, path) + " has two handlers");
}

Reply Router::Dispatch(Request request, std::string_view json) {
    const auto found = _handlers.find(Key(request.method, request.path));
    if (found == _handlers.end())
        return Envelope(NotFound, "接口不存在");
    try {
        // Parsed before the world is entered, so a malformed body neither takes the lock nor runs
        // the catch-ups.
        if (!json.empty())
            request.body = Json::Parse(json);
        // Held until the reply is built, which covers the token lookup in `Route`'s wrapper as
        // well as the handler itself.
        const auto lock = _world.Enter();
        return found->second(request);
    } catch (const JsonError&) {
        return Envelope(Refused, "请求格式不正确");
    } catch (const Refusal& refusal) {
        return Envelope(Refused, refusal.what());
    }
}

} // namespace Server
