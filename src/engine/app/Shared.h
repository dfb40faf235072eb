#pragma once

#include <functional>

inline namespace Engine {

/// Runs `cleanUp` when the application ends; the one registered last runs first.
void AtShutdown(std::function<void()> cleanUp);
void RunShutdown();

/// The application's one `T`, made on first use. Unlike a static it ends with the application, so a test starts afresh.
template <class T>
T& Shared() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Engine
