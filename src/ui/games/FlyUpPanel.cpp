/*
 * Plays the island game's strike on top of the shared room game panel. Strike() is a timed
 * sequence of feints, the real hit, broken shields and failure animations. Each stage switches
 * whole lists of views through ShowOn, which asks a predicate about every room, so a stage is
 * mostly a choice of predicate: None, RoomIsKill or a random draw. Feints and the real hit share
 * LightUp, and HideStrike clears all four lists.
 */
#include "ui/games/FlyUpPanel.h"

#include "core/OmbrelApp.h"
#include "core/UIManager.h"
#include "core/tools/WaitCache.h"
#include "engine/audio/AudioPlayer.h"
#include "model/ConfigModel.h"
#include "ui/games/FlyUpRecordPanel.h"

inline namespace UI {
namespace {

bool None(int /*room*/) {
    return false;
}

/// Four times in nine.
bool DrawsEven() {
    // The even draws are 2, 4, 6 and 8.
    return Random::Int(1, 9) % 2 == 0;
}

} // namespace

REGISTER_PANEL(FlyUpPanel);

FlyUpPanel::FlyUpPanel()
    : RoomGamePanel({.roomNameList = {"太古", "大荒", "蓬莱", "极寒", "极阴"},
                     .period = &BattleModel::CurOneKillGameInfo,
                     .lastPeriod = &BattleModel::LastOneKillGameInfo,
                     .joinButton = "liveBtn",
                     .music = "渡劫飞仙bgm",
                     .chooseRoomAlert = "请选择岛屿",
                     .ownName = "",
                     .shiftedRooms = {2, 4}}) {}

void FlyUpPanel::OnCreate() {
    GetModel<ConfigModel>().AnnouncementConfigs.SubscribeWithValue(WhileAlive(),
                                                                   [this](const auto&) { _announcement.Restart(); });
}

void FlyUpPanel::ShowPeriod(const GameInfoData& period, std::optional<int> countdown) {
    countText.SetText(Format("第{0}期", period.periodNum));
    // An empty optional compares as less than any number, so the period's number is hidden both at
    // zero and when there is no countdown.
    countText.SetActive(countdown > 0);
    timeText.SetText(Format("倒计时：{0}", countdown));
    // Only the first name is shown. The test comes first because front() on an empty vector is
    // undefined.
    failRoomNameText.SetText(period.killNames.empty() ? "" : period.killNames.front());
}

Vec2 FlyUpPanel::RandomPlace(Vec2 /*roomSize*/) const {
    // The ranges are fixed, whatever the size of the room.
    return {static_cast<double>(Random::Int(-100, 99)), static_cast<double>(Random::Int(-10, 39))};
}

void FlyUpPanel::OpenRecords() {
    PanelService::Open<FlyUpRecordPanel>(PanelLayer::PopUI, Data());
}

template <class Views>
void FlyUpPanel::ShowOn(const Views& views, const std::function<bool(int room)>& isShown) const {
    // Rooms count from 1 and the lists from 0, and at() throws if a list has fewer entries than
    // there are rooms.
    for (int room = 1; room <= RoomCount(); ++room)
        views.at(room - 1).SetActive(isShown(room));
}

Task FlyUpPanel::Strike() {
    co_await ShowKiller(2);
    co_await WaitCache::WaitForSeconds(0.5);
    // Two feints of 1.5 + 1 seconds take 5 in all, and the single one of 2 + 2 takes 4.
    if (DrawsEven()) {
        co_await Feint(1.5, 1);
        co_await Feint(1.5, 1);
    } else {
        co_await Feint(2, 2);
    }

    // The real hit looks like a feint, but falls on the chosen islands and jolts with 1 instead of
    // 0.35.
    LightUp(RoomIsKill, 1);
    co_await WaitCache::WaitForSeconds(0.5);
    ShowOn(shandianList, None);
    co_await WaitCache::WaitForSeconds(1);

    ShowOn(baohuzhaoList, None);
    ShowOn(baohuzhaoPoSuiList, RoomIsKill);
    AudioPlayer::PlaySound("护罩劈碎");
    Jolt(0.6);
    co_await WaitCache::WaitForSeconds(1);

    ShowOn(shibaiList, RoomIsKill);
    // Relies on the active flags that ShowOn has just set, so the hidden ones do not play.
    for (const Skeleton& failure : shibaiList) {
        if (failure.IsActive())
            failure.PlayOnce("1_shibai");
    }
}

Task FlyUpPanel::Feint(double litSeconds, double darkSeconds) {
    // Each island draws for itself, so a feint may light several or none. Islands that are about
    // to fall are left out.
    LightUp([](int room) { return DrawsEven() && !RoomIsKill(room); }, 0.35);
    co_await WaitCache::WaitForSeconds(litSeconds);
    ShowOn(baohuzhaoList, None);
    ShowOn(shandianList, None);
    co_await WaitCache::WaitForSeconds(darkSeconds);
}

void FlyUpPanel::LightUp(const std::function<bool(int room)>& isHit, double force) {
    ShowOn(baohuzhaoList, isHit);
    // The bolts copy the shields' state instead of calling isHit again, because a feint's
    // predicate is random and a second call could pick other islands.
    ShowOn(shandianList, [this](int room) { return baohuzhaoList.at(room - 1).IsActive(); });
    AudioPlayer::PlaySound("雷电击中");
    Jolt(force);
}

void FlyUpPanel::HideStrike() {
    ShowOn(baohuzhaoList, None);
    ShowOn(baohuzhaoPoSuiList, None);
    ShowOn(shibaiList, None);
    ShowOn(shandianList, None);
}

} // namespace UI
