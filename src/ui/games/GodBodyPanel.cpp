/*
 * Plays the realm game's strike on top of the shared room game panel. Strike() runs from the
 * killer through the great bolt to the shields, where RaiseShields gives each realm its guardian
 * or demon and counts the fallen. That count decides how long the shields stay and whether the
 * closing view for a lone survivor appears. HideShields serves both the sequence itself and
 * HideStrike, which clears the stage.
 */
#include "ui/games/GodBodyPanel.h"

#include "core/UIManager.h"
#include "core/tools/WaitCache.h"
#include "engine/audio/AudioPlayer.h"
#include "ui/games/GodBodyRecordPanel.h"

inline namespace UI {
namespace {

/// When the great bolt of the lightning's animation hits the ground.
constexpr double GreatBoltSeconds = 0.9;

/// With commas, and four on the first line.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Index 4 is the fifth name, so six names give "a,b,c,d,", a line break and "e,f". There
        // is only this one break, so nine names put five on the second line.
        if (i > 0)
            text += i == 4 ? ",\n" : ",";
        text += names[i];
    }
    return text;
}

} // namespace

REGISTER_PANEL(GodBodyPanel);

GodBodyPanel::GodBodyPanel()
    : RoomGamePanel(
          {.roomNameList = {"显形境", "分神境", "夺舍境", "不灭境", "永恒境", "渡劫境", "世界境", "夜游境", "移物境"},
           .period = &BattleModel::CurGameInfo,
           .lastPeriod = &BattleModel::LastGameInfo,
           .joinButton = "joinBtn",
           .music = "游戏时间",
           .chooseRoomAlert = "请选择房间",
           .ownName = "自己",
           .shiftedRooms = {3, 4, 5}}) {}

void GodBodyPanel::ShowPeriod(const GameInfoData& period, std::optional<int> countdown) {
    volumeText.SetText(Format("{0}", period.periodNum));
    timeText.SetText(Shown(countdown));
    failRoomNameText.SetText(JoinNames(period.killNames));
    nowRewardText.SetText(Shown(period.totalPrice));
    nowPersonNumText.SetText(Format("{0}", period.num));
}

Vec2 GodBodyPanel::RandomPlace(Vec2 roomSize) const {
    const Vec2 half = roomSize * 0.5;
    // Offsets run from the middle of the room, with a margin of 20 at either side and 30 at the
    // lower bound of y. A room of 200 by 100 gives x from -80 to 80 and y from -20 to 50.
    return {Random::Real(20 - half.x, half.x - 20), Random::Real(30 - half.y, half.y)};
}

void GodBodyPanel::OpenRecords() {
    PanelService::Open<GodBodyRecordPanel>(PanelLayer::PopUI, Data());
}

Task GodBodyPanel::Strike() {
    AudioPlayer::PlaySound("妖道侵体");
    co_await ShowKiller(3);
    co_await WaitCache::WaitForSeconds(1);

    AudioPlayer::PlaySound("妖道出现");
    shandian.SetActive(true);
    shandian.PlayOnce("0");
    co_await WaitCache::WaitForSeconds(GreatBoltSeconds);
    Jolt(1);
    // The rest of the bolt's 1.5 seconds: 0.9 have passed before the jolt, and 0.6 remain.
    co_await WaitCache::WaitForSeconds(1.5 - GreatBoltSeconds);

    AudioPlayer::PlaySound("神尊护体");
    // The call raises the shields as well as counting. With nine realms, eight fallen means a
    // single survivor; any other count takes the longer wait below.
    const bool doesOneSurvive = RaiseShields() == RoomCount() - 1;
    co_await WaitCache::WaitForSeconds(doesOneSurvive ? 1 : 2);

    HideShields();
    busibumie.SetActive(doesOneSurvive);
    // The tween is started and not awaited; the wait below gives it time before the strike ends.
    Play(Tween::PunchScale(busibumie, 1.25, 0.3, 1, 0));
    co_await WaitCache::WaitForSeconds(1.5);
}

// Every realm gets a shield, fallen or not, and exactly one of the two figures. Rooms 3 to 6 play
// animation "1", the others "0".
int GodBodyPanel::RaiseShields() {
    int fallen = 0;
    for (int room = 1; room <= RoomCount(); ++room) {
        const bool isStruck = RoomIsKill(room);
        const Skeleton& guardian = shenzun.at(room - 1);
        const Skeleton& demon = yaodao.at(room - 1);
        baohuzhaoList.at(room - 1).SetActive(true);
        guardian.SetActive(!isStruck);
        demon.SetActive(isStruck);
        (isStruck ? demon : guardian).PlayOnce(room >= 3 && room <= 6 ? "1" : "0");
        fallen += isStruck ? 1 : 0;
    }
    return fallen;
}

void GodBodyPanel::HideShields() {
    for (const View& shield : baohuzhaoList)
        shield.SetActive(false);
}

void GodBodyPanel::HideStrike() {
    HideShields();
    shandian.SetActive(false);
    busibumie.SetActive(false);
}

} // namespace UI
