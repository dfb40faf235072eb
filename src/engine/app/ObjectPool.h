#pragma once

#include <functional>
#include <vector>

inline namespace Engine {

/// Keeps objects for reuse. It does not own them: they are behaviours, which belong to their views.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(std::function<T&()> make, Action onRecycle = {})
        : _make(std::move(make)), _onRecycle(std::move(onRecycle)) {}

    /// The object recycled last, or a new one.
    T& Allocate() {
        if (_spare.empty())
            return _make();
        T& object = *_spare.back();
        _spare.pop_back();
        return object;
    }

    void Recycle(T& object) {
        if (_onRecycle)
            _onRecycle(object);
        _spare.push_back(&object);
    }

    void Clear(const Action& action) {
        for (T* object : _spare)
            action(*object);
        _spare.clear();
    }

private:
    std::function<T&()> _make;
    Action _onRecycle;
    std::vector<T*> _spare;
};

} // namespace Engine
