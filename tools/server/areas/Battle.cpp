#include "areas/Areas.h"

#include <algorithm>

namespace Server {
namespace {

enum class PushCode { OutOfStrength = -10, PlayerState = 101, SkillAttack = 103, PlainAttack = 104, SkillDrops = 105 };

// Each pause leaves the client the time to act out what came before it.
constexpr Millis Opening = 500;
constexpr Millis AfterPlainAttack = 2300;
constexpr Millis AfterKill = 6200;
constexpr int HitsBeforeSkill = 3;

/// The home screen's battle. Plain attacks turn strength into copper and experience. After a few of them a skill, if
/// one is ready, spends spirit power to kill the boss, which drops items. It goes on only while a client listens.
class Battle {
public:
    explicit Battle(World& world) : _world(world), _player(world.player) {
        world.pushes.onJoin = [this] { Begin(); };
        world.pushes.onMessage = [this](const Json& message) {
            if (message["type"].Text() == "3")
                SwitchAutoAttack();
        };
    }

    /// One blow at most, so that a leap of the clock does not bury the client under a day's pushes.
    void CatchUp() {
        if (!_world.pushes.isHeard || !_isAuto || _world.clock.Now() < _nextBlow)
            return;
        if (_player.strength.value == 0)
            Rest();
        else if (Skill* skill = _hits >= HitsBeforeSkill ? ReadySkill() : nullptr)
            Kill(*skill);
        else
            Hit();
    }

private:
    void Begin() {
        _nextBlow = std::max(_nextBlow, _world.clock.Now() + Opening);
        PushPlayer();
    }

    void SwitchAutoAttack() {
        _isAuto = !_isAuto;
        Begin();
    }

    void Rest() {
        _isAuto = false;
        PushPlayer();
        Push(PushCode::OutOfStrength);
    }

    void Hit() {
        const int copper = _world.dice.Between(4, 8) * (5 + _player.level) * (10 + _player.vipLevel) / 10;
        _world.inventory.Give({Copper, copper}, "历练所得");
        _player.strength.Add(-1);
        GainExp(1);
        ++_hits;
        _nextBlow = _world.clock.Now() + AfterPlainAttack;
        PushPlayer();
        Push(PushCode::PlainAttack);
    }

    void Kill(Skill& skill) {
        // The later ones are the rarer.
        std::vector<Goods> drops = skill.Drops();
        drops.resize(_world.dice.Between(2, static_cast<int>(drops.size())));
        for (const Goods& drop : drops)
            _world.inventory.Give(drop, "技能掉落");
        _player.spiritPower.Add(-skill.SpiritCost());
        GainExp(5);
        skill.releases.Add(_world.clock);
        skill.coolsUntil = _world.clock.Now() + skill.Cooling();
        _lastSkill = skill.id;
        _hits = 0;
        _nextBlow = _world.clock.Now() + AfterKill;
        PushPlayer();
        Push(PushCode::SkillDrops, List(drops, [](const Goods& drop) { return DescribeGoods(drop, "title", "num"); }));
        Push(PushCode::SkillAttack, {{"attackType", "1"}, {"skillId", skill.id}});
    }

    void GainExp(int blows) {
        // Experience fills the bar and waits there for the player to level up.
        if (_player.level < Player::HighestLevel)
            _player.exp = std::min(_player.exp + blows * (10 + _player.level), _player.ExpForNextLevel());
    }

    /// They take turns.
    Skill* ReadySkill() {
        for (std::size_t i = 0; i < _player.skills.size(); ++i) {
            Skill& skill = _player.skills[(_lastSkill + i) % _player.skills.size()];
            if (skill.level > 0 && skill.isOn && skill.coolsUntil <= _world.clock.Now() &&
                skill.ReleasesLeft(_world.clock) > 0 && skill.SpiritCost() <= _player.spiritPower.value)
                return &skill;
        }
        return nullptr;
    }

    void PushPlayer() {
        Push(PushCode::PlayerState, {{"id", _player.id},
                                     {"gameLevel", _player.level},
                                     {"gameExp", _player.exp},
                                     {"gameNextExp", _player.ExpForNextLevel()},
                                     {"strength", _player.strength.value},
                                     {"strengthMax", _player.strength.max},
                                     {"spiPower", _player.spiritPower.value},
                                     {"spiPowerMax", _player.spiritPower.max},
                                     {"beans", _world.inventory.Amount(Copper)},
                                     {"gemstone", _world.inventory.Amount(Stone)},
                                     {"isStart", _isAuto ? "1" : "0"}});
    }

    void Push(PushCode code, const Json& data = {}) {
        const Json push{{"code", static_cast<int>(code)}, {"data", data}, {"timestamp", _world.clock.Now()}};
        _world.pushes.outbox.push_back(push.Dump());
    }

    World& _world;
    Player& _player;
    bool _isAuto = true;
    int _hits = 0;
    int _lastSkill = 0;
    Millis _nextBlow = 0;
};

} // namespace

void ServeBattle(Router& router) {
    router.Add<Battle>();
}

} // namespace Server
