#pragma once

#include "model/ServerResponse.h"

inline namespace Tools {
inline namespace net {

/// The code of a failure that the player is not told about.
inline constexpr int QuietFailureCode = 1000;

/// The two readers. Both throw `JsonError` for text that they cannot read.
namespace JsonHelper {

template <class T>
T FromJson(std::string_view json) {
    return Json::Parse(json).As<T>();
}

/// An envelope whose `data` counts only when it is text, so that any payload can be read.
inline Json WithTextPayload(Json envelope) {
    if (!envelope["data"].IsNull())
        envelope.Set("data", envelope["data"].Text());
    return envelope;
}

template <class T>
T ParseNestedJson(std::string_view json) {
    return WithTextPayload(Json::Parse(json)).As<T>();
}

} // namespace JsonHelper
} // namespace net
} // namespace Tools
