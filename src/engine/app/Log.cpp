/*
 * Writes each line to standard error through spdlog and then passes it to the subscribers of
 * `Written`. `Guarded` turns an exception into such a line.
 */
#include "engine/app/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

inline namespace Engine {
namespace Log {

void Write(Level level, const std::string& line) {
    static spdlog::logger logger = [] {
        spdlog::logger made("ombrel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%-7l%$ %v");
        made.set_level(spdlog::level::debug);
        return made;
    }();
    // Indexed by the value of `Level`, so the order must follow the enum: `Level::Warning` is 1
    // and picks `warn`.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    logger.log(levels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line));
    Written().Emit(level, line);
}

Signal<Level, const std::string&>& Written() {
    static Signal<Level, const std::string&> written;
    return written;
}

void Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error("Unhandled error: {0}", error.what());
    }
}

} // namespace Log
} // namespace Engine
