// The only place where the push client knows of panels.

#include "core/net/WebSocketManager.h"

#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "ui/home/MainPanel.h"
#include "ui/home/NavigationPanel.h"

inline namespace Tools {
inline namespace net {
namespace {

enum PushCode : int { OutOfStrength = -10, PlayerState = 101, SkillAttack = 103, PlainAttack = 104, SkillDrops = 105 };

// Finds the panel a push is meant for. A hidden panel counts as open; without one the exception
// leaves `Dispatch` and reaches its caller.
template <class T>
T& Addressed() {
    T* panel = PanelService::Get<T>();
    if (!panel)
        throw std::runtime_error(Format("{0} is not open", T::Name));
    return *panel;
}

/// Without this check, a push that lacks its record would show as a player who owns nothing.
template <class Record>
Record Required(const Json& data) {
    if (data.IsNull())
        throw JsonError("the push has no data");
    return data.As<Record>();
}

// Both panels are needed. `MainPanel` is looked up first, so nothing changes without it, while a
// missing `NavigationPanel` is noticed only after the bars and the auto-attack button have been
// set.
void ShowPlayerState(const WebUserInfo& player) {
    auto& home = Addressed<MainPanel>();
    home.SetProperty(MainPanel::Bar::Experience, player.gameExp, player.gameNextExp);
    home.SetProperty(MainPanel::Bar::Strength, player.strength, player.strengthMax);
    home.SetProperty(MainPanel::Bar::SpiritPower, player.spiPower.ToInt(), player.spiPowerMax);
    home.SetAutoAttackBtnStyle(player.IsAutoAttacking());
    Addressed<NavigationPanel>().SetCoinData(player.beans, player.gemstone);
    home.SetNeedDropItem();
}

} // namespace

void WebSocketManager::GreetHomeScreen() {
    auto& home = Addressed<MainPanel>();
    home.InitAnim();
    home.CheckOfflineIncome();
}

// Chooses the reaction by the push's code and reads `data` only in the cases that need it. Codes
// not listed are ignored, so a new kind of push has no effect until it gets a case.
void WebSocketManager::Dispatch(const WebSocketResponse<Json>& push) {
    switch (push.code) {
    case PlayerState: return ShowPlayerState(Required<WebUserInfo>(push.data));
    case SkillAttack:
        // The id is clamped to the range of an int, which is what the panel takes.
        return Addressed<MainPanel>().PlaySkillAttack(ClampToInt(Required<attackInfo>(push.data).skillId));
    // A plain attack is played as skill 0 and needs no data.
    case PlainAttack: return Addressed<MainPanel>().PlaySkillAttack(0);
    // Does not go through `Required`, so a push without data is left to `As` to read.
    case SkillDrops: return Addressed<MainPanel>().SetDropSkillItems(push.data.As<std::vector<SkillDropData>>());
    case OutOfStrength: return UIHelper::Alert(AlertType::Info, "体力值不足");
    default: return;
    }
}

} // namespace net
} // namespace Tools
