#include "areas/Areas.h"

namespace Server {
namespace {

/// Controls for tests and developers, which the real server does not have.
class Development {
public:
    explicit Development(World& world) : _world(world) {}

    void Advance(const Request& request) {
        const int duration = request.Int("ms", 0);
        Require(_world.clock.IsManual(), "时钟不可手动调整");
        _world.clock.Advance(duration);
    }

    /// The client's next request gets a 401.
    void RevokeTokens() { _world.tokens.clear(); }

    void DropSockets() { _world.pushes.HangUp(); }

private:
    World& _world;
};

} // namespace

void ServeDevelopment(Router& router) {
    router.Add<Development>()
        .Post("/dev/advance", &Development::Advance)
        .Post("/dev/dropSockets", &Development::DropSockets)
        .Post("/dev/revokeTokens", &Development::RevokeTokens);
}

} // namespace Server
