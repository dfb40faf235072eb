#pragma once

#include <memory>

inline namespace Engine {

/// How long a subscription, a task or a tween may last. Whatever holds one checks it before it calls back, so nothing
/// ever needs to be disconnected by hand. A default lifetime is already over.
class Lifetime {
public:
    Lifetime() = default;

    [[nodiscard]] bool IsAlive() const { return !_token.expired(); }

private:
    friend class Scope;
    explicit Lifetime(std::weak_ptr<void> token) : _token(std::move(token)) {}

    std::weak_ptr<void> _token;
};

/// Hands out lifetimes, and ends them all at `End` or with itself. It can be used again after `End`.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    [[nodiscard]] Lifetime Current() const {
        if (!_token)
            _token = std::make_shared<char>();
        return Lifetime(_token);
    }

    void End() { _token.reset(); }

private:
    mutable std::shared_ptr<void> _token;
};

} // namespace Engine
