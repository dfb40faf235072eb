#pragma once

#include "engine/data/Json.h"

#include <functional>

namespace Server {

/// Where the battle and the WebSocket server meet. Like all of the world it is used under the world's lock, so the
/// battle can run on whichever thread enters, while the sockets stay on their own.
struct PushLine {
    /// The battle's.
    std::function<void()> onJoin;
    std::function<void(const Json&)> onMessage;

    bool isHeard = false;
    bool mustHangUp = false;
    /// For every listener.
    std::vector<std::string> outbox;

    void HangUp() {
        isHeard = false;
        mustHangUp = true;
    }
};

} // namespace Server
