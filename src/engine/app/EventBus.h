#pragma once

#include "engine/app/Shared.h"
#include "engine/app/Signal.h"

#include <map>
#include <typeindex>

inline namespace Engine {

/// Delivers events by their type, at once and in the order of registration.
class EventChannel {
public:
    /// The handler takes the event, or nothing.
    template <class Event, class Handler>
    void Register(Lifetime owner, Handler handler) {
        _signals[typeid(Event)].Subscribe(std::move(owner), [handler]([[maybe_unused]] const void* event) mutable {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(*static_cast<const Event*>(event));
        });
    }

    template <class Event>
    void Send(const Event& event) {
        _signals[typeid(Event)].Emit(&event);
    }

private:
    std::map<std::type_index, Signal<const void*>> _signals;
};

/// The global channel, for events that do not travel on the container.
struct EventBus {
    template <class Event, class Handler>
    static void Register(Lifetime owner, Handler handler) {
        Shared<EventChannel>().Register<Event>(std::move(owner), std::move(handler));
    }

    template <class Event>
    static void Send(const Event& event) {
        Shared<EventChannel>().Send(event);
    }
};

} // namespace Engine
