#pragma once

#include "engine/app/Signal.h"

#include <concepts>
#include <optional>
#include <string>

inline namespace Engine {

class Decimal;

/// Numbers and texts are compared by value. Every record or list that is set counts as a new one.
template <class T>
inline constexpr bool IsComparedByValue =
    std::is_scalar_v<T> || std::same_as<T, std::string> || std::same_as<T, Decimal>;
template <class T>
inline constexpr bool IsComparedByValue<std::optional<T>> = IsComparedByValue<T>;

/// A value that tells its subscribers when it changes.
template <class T>
class ObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    ObservableValue() = default;
    explicit ObservableValue(T initial) : _value(std::make_shared<T>(std::move(initial))) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    /// Valid until the next `Set`: copy what must outlive a wait.
    [[nodiscard]] const T& Value() const { return *_value; }
    const T* operator->() const { return _value.get(); }

    /// For changing a field of the record held, which notifies nobody.
    T& Edit() { return *_value; }

    void Set(T value) {
        if constexpr (IsComparedByValue<T>) {
            if (value == *_value)
                return;
        }
        // The copy of the pointer keeps the argument valid when a subscriber sets yet another value.
        const auto held = _value = std::make_shared<T>(std::move(value));
        _changed.Emit(*held);
    }

    void Subscribe(Lifetime owner, Handler handler) { _changed.Subscribe(std::move(owner), std::move(handler)); }

    void SubscribeWithValue(Lifetime owner, const Handler& handler) {
        const auto held = _value;
        handler(*held);
        Subscribe(std::move(owner), handler);
    }

private:
    std::shared_ptr<T> _value = std::make_shared<T>();
    Signal<const T&> _changed;
};

} // namespace Engine
