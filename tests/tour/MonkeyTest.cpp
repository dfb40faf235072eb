#include "tour/Tours.h"

#include "core/OmbrelApp.h"
#include "core/UIManager.h"
#include "model/UserInfoModel.h"
#include "ui/home/MainPanel.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

/// Plays at random, by taps, drags, text and waits, while the server now and then answers late, out of order, with a
/// refusal or with a log-out. The seed makes a failure come back.
class Monkey {
public:
    Monkey(Game& game, std::uint32_t seed) : _game(game), _dice(seed) {}

    void Play(int actions) {
        for (int action = 0; action < actions; ++action) {
            try {
                Act();
            } catch (const std::runtime_error&) {
                // What the harness could not do, such as a view that went away before the tap.
            }
            if (_game.wire.Sent().size() > 200)
                _game.wire.Forget();
        }
    }

    /// Answers what waits, and leaves no fault for later.
    void Stop() {
        _game.wire.ClearFaults();
        while (_game.wire.HeldCount() > 0)
            _game.wire.ReplyToHeld(0, Failure("超时"));
        _game.Settle();
    }

private:
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_dice); }

    void Act() {
        const std::size_t roll = Below(100);
        if (roll < 55) {
            const auto buttons = _game.ShownButtons();
            if (!buttons.empty())
                (void)_game.TryTap(buttons[Below(buttons.size())]);
        } else if (roll < 60) {
            const auto buttons = _game.ShownButtons();
            if (!buttons.empty()) {
                // From a button to anywhere in the design's frame, whose centre is the origin.
                const auto within = [this](int half) { return static_cast<double>(Below(2 * half + 1)) - half; };
                const Vec2 from = buttons[Below(buttons.size())].WorldPosition();
                const Vec2 start(std::clamp(from.x, -360.0, 360.0), std::clamp(from.y, -650.0, 650.0));
                _game.DragAt(start, Vec2(within(360), within(650)) - start, 3);
            }
        } else if (roll < 70) {
            const auto inputs = _game.ShownInputs();
            if (!inputs.empty())
                _game.TryType(inputs[Below(inputs.size())], Texts[Below(Texts.size())]);
        } else if (roll < 80) {
            _game.Advance(0.1 * static_cast<double>(Below(30)));
        } else if (roll < 88) {
            Fault();
        } else if (roll < 95) {
            if (const std::size_t held = _game.wire.HeldCount())
                _game.wire.ReplyToHeld(Below(held), Failure("服务器繁忙"));
        } else {
            _game.Frame();
        }
    }

    /// The next request to a path that the game has used.
    void Fault() {
        const auto& sent = _game.wire.Sent();
        if (sent.empty())
            return;
        const std::string path = Wire::PathOf(sent[Below(sent.size())].url);
        switch (Below(3)) {
        case 0: _game.wire.FaultOnce(path, Failure("服务器繁忙")); break;
        case 1: _game.wire.FaultOnce(path, HttpResponse{.status = 401, .error = "HTTP 401"}); break;
        default: _game.wire.FaultOnce(path, std::nullopt); break;
        }
    }

    inline static const std::vector<std::string> Texts{
        "", "0", "1", "-1", "2.5", "99999999999", "1e9", "青云", "<b>粗</b><img src=x>", std::string(300, '9')};

    Game& _game;
    std::mt19937 _dice;
};

/// CI plays 20,000 actions; OMBREL_MONKEY_ACTIONS asks for a longer game.
int Actions() {
    const char* asked = std::getenv("OMBREL_MONKEY_ACTIONS");
    const int actions = asked ? std::atoi(asked) : 0;
    return actions > 0 ? actions : 20000;
}

TEST(Monkey, BreaksNothingAndTheGameGoesOn) {
    LocalServer local;
    Game game(local);
    game.AllowError("");
    GoHome(game);
    Monkey monkey(game, 20261229);
    monkey.Play(Actions());
    monkey.Stop();

    PanelService::CloseAllPanel();
    GoHome(game);
    EXPECT_TRUE(game.IsShown("MainPanel"));
    EXPECT_FALSE(GetModel<UserInfoModel>().SaToken.empty());
}

} // namespace
