#pragma once

#include "engine/data/Json.h"

inline namespace Tools {
inline namespace net {

/// The envelope of every answer of the game server. The request layer reads it; it lies among the records so that an
/// event may carry a whole answer.
template <class T>
struct ServerResponse {
    int code = 0;
    T data{};
    bool isSuccess = false;
    std::optional<std::string> msg;

    JSON_FIELDS(code, data, isSuccess, msg)
};

} // namespace net
} // namespace Tools
