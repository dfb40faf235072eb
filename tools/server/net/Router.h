#pragma once

#include "net/Request.h"
#include "world/World.h"

#include <memory>

namespace Server {

struct Reply {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
};

template <class Area>
class Routes;

/// Hands each request to its handler, one at a time, and wraps the answer in the envelope.
/// Every path needs a login token, but for the raw ones and those under /app/, /dev/ and /mp/baseConfig/, which holds
/// what the login screen shows.
class Router {
public:
    /// Returns the envelope's `data`, or throws a `Refusal`.
    using Handler = std::function<Json(const Request&)>;
    using RawHandler = std::function<Reply(const Request&)>;

    explicit Router(World& world) : _world(world) {}

    /// Makes an area from the world. Its `CatchUp()`, if it has one, runs whenever the world is entered.
    template <class Area>
    Routes<Area> Add() {
        const auto area = std::make_shared<Area>(_world);
        if constexpr (requires { area->CatchUp(); })
            _world.OnEnter([area] { area->CatchUp(); });
        return {*this, area};
    }

    void Route(std::string_view method, std::string_view path, Handler handler);
    /// For what is not the game's API: no token, no envelope.
    void RouteRaw(std::string_view method, std::string_view path, RawHandler handler);

    /// Safe to call from any thread. `json` is the body of a JSON request, and otherwise empty.
    Reply Dispatch(Request request, std::string_view json);

private:
    World& _world;
    std::map<std::string, RawHandler> _handlers;
};

/// Binds paths to one area. A handler is a member function, or a function of the area. It may leave out the request,
/// and an action may return nothing.
template <class Area>
class Routes {
public:
    Routes(Router& router, std::shared_ptr<Area> area) : _router(router), _area(std::move(area)) {}

    Routes& Get(std::string_view path, auto handler) { return Bind("GET", path, handler); }
    Routes& Post(std::string_view path, auto handler) { return Bind("POST", path, handler); }
    /// The handler returns the whole reply.
    Routes& GetRaw(std::string_view path, auto handler) {
        _router.RouteRaw("GET", path, std::bind_front(handler, _area));
        return *this;
    }

private:
    template <class Function>
    static auto Call(Function handler, Area& area, const Request& request) {
        if constexpr (std::invocable<Function, Area&, const Request&>)
            return std::invoke(handler, area, request);
        else
            return std::invoke(handler, area);
    }

    Routes& Bind(std::string_view method, std::string_view path, auto handler) {
        _router.Route(method, path, [area = _area, handler](const Request& request) -> Json {
            if constexpr (std::is_void_v<decltype(Call(handler, *area, request))>) {
                Call(handler, *area, request);
                return "操作成功";
            } else {
                return Call(handler, *area, request);
            }
        });
        return *this;
    }

    Router& _router;
    std::shared_ptr<Area> _area;
};

} // namespace Server
