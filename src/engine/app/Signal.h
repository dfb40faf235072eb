#pragma once

#include "engine/app/Lifetime.h"

#include <functional>
#include <vector>

inline namespace Engine {

/// Calls its listeners in the order in which they came. A listener may subscribe, end lifetimes or destroy the signal.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Lifetime owner, Handler handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler)}));
    }

    void Emit(Args... args) const {
        for (const auto listeners = _slots; const auto& slot : listeners) {
            if (slot->owner.IsAlive())
                slot->handler(args...);
        }
    }

    void Clear() {
        for (const auto& slot : _slots)
            slot->owner = {};
        _slots.clear();
    }

private:
    struct Slot {
        Lifetime owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace Engine
