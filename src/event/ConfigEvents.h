#pragma once

#include <string>

inline namespace MyEvent {
namespace MyEventList {

struct GetConfigEvent {
    std::string ConfigKey;
};

} // namespace MyEventList
} // namespace MyEvent
