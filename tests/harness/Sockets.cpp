/*
 * Stands between the game's socket and the real one. The game's messages wait in a queue until
 * Exchange sends them with a sync marker behind them and waits for its echo. The news heard
 * meanwhile then goes to the game in order of arrival. Without a network, Exchange does nothing
 * and the test calls the listener itself.
 */
#include "harness/Sockets.h"

namespace {

/// The local server echoes it once it has pushed all that is due.
constexpr const char* Sync = "dev/sync";

} // namespace

class Sockets::Handle final : public WebSocket {
public:
    explicit Handle(Sockets& sockets) : _sockets(sockets) {}

    ~Handle() override {
        // Has to look at the real socket before the next line drops it. A scripted one never
        // counts as abandoned.
        _sockets._wasAbandoned |= _sockets._real != nullptr;
        _sockets._real.reset();
        // An empty listener makes IsHeld false, which allows the next Open.
        _sockets._listener = {};
    }

    std::optional<std::string> Send(const std::string& text) override {
        // A refused message enters neither list, so it is never sent later.
        if (_sockets.refusesSends)
            return _sockets.refusesSends;
        _sockets.sent.push_back(text);
        _sockets._unsent.push_back(text);
        return std::nullopt;
    }

private:
    Sockets& _sockets;
};

std::unique_ptr<WebSocket> Sockets::Open(const WebSocketRequest& request, WebSocketListener listener) {
    if (IsHeld())
        throw std::logic_error("The game opened a second socket");
    opened.push_back(request);
    _listener = std::move(listener);
    _unsent.clear();
    _unheard.clear();
    _hasEnded = false;
    // The listener hears Opened before the caller has the returned handle.
    if (!_network && acceptsAtOnce)
        Accept();
    return std::make_unique<Handle>(*this);
}

void Sockets::Exchange(bool hasTimePassed, const Await& await) {
    if (!_network || !IsHeld())
        return;
    if (!_real) {
        _real = _network->Open(opened.back(), [this](const WebSocketNews& news) { Hear(news); });
        await([this] { return !_unheard.empty(); });
    } else if (!hasTimePassed && _unsent.empty()) {
        // With no time passed and nothing to send, a round trip is skipped.
        return;
    }
    _isInStep = false;
    _unsent.emplace_back(Sync);
    // What the real socket cannot take ends it, and that comes as news.
    for (const std::string& text : std::exchange(_unsent, {}))
        static_cast<void>(_real->Send(text));
    // A socket that has ended will echo nothing, so its end also stops the wait.
    await([this] { return _isInStep || _hasEnded; });
    // The queue is emptied first. What the game sends from its listener waits for the next
    // Exchange.
    for (const WebSocketNews& news : std::exchange(_unheard, {}))
        _listener(news);
}

void Sockets::Hear(const WebSocketNews& news) {
    using enum WebSocketNews::Kind;
    _hasEnded = news.kind == Closed || news.kind == Failed;
    if (news.text == Sync)
        _isInStep = true;
    else
        _unheard.push_back(news);
}
