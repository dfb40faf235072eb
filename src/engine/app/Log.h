#pragma once

#include "engine/app/Signal.h"
#include "engine/data/Format.h"

inline namespace Engine {

/// The log, on standard error. Main thread only.
namespace Log {

enum class Level { Debug, Warning, Error };

void Write(Level level, const std::string& line);
Signal<Level, const std::string&>& Written();

/// Runs code that the toolkit called, which an exception must not pass through; one that comes is logged.
void Guarded(const std::function<void()>& action);

template <class... Args>
void Debug(FormatString<Args...> format, const Args&... args) {
    Write(Level::Debug, Format<Args...>(format, args...));
}

template <class... Args>
void Warning(FormatString<Args...> format, const Args&... args) {
    Write(Level::Warning, Format<Args...>(format, args...));
}

template <class... Args>
void Error(FormatString<Args...> format, const Args&... args) {
    Write(Level::Error, Format<Args...>(format, args...));
}

} // namespace Log
} // namespace Engine
