#pragma once

#include <functional>

inline namespace Engine {

/// Runs `cleanUp` when the application ends; the one registered last runs first.
void AtShutdown(std::function<void()> cleanUp);
void RunShutdown();

namespace Detail {

template <class T>
T*& SharedSlot() {
    static T* instance = nullptr;
    return instance;
}

} // namespace Detail

/// The application's one `T`, made on first use. Unlike a static it ends with the application, so a test starts afresh.
template <class T>
T& Shared() {
    T*& instance = Detail::SharedSlot<T>();
    if (!instance) {
        instance = new T;
        // Cleared only once it is gone, so that what it holds still finds it while it goes.
        AtShutdown([] {
            T*& made = Detail::SharedSlot<T>();
            delete made;
            made = nullptr;
        });
    }
    return *instance;
}

/// The same without making it: null before its first use and once the application has ended.
template <class T>
T* SharedIfMade() {
    return Detail::SharedSlot<T>();
}

} // namespace Engine
