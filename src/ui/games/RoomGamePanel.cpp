/*
 * Plays a staking game whose periods the server drives. A request goes out each second, and the
 * answer redraws the rooms; a change in the period's status starts a phase through `StartPhase`,
 * which first stops the routine of the phase before. Rooms count from 1 and the widget lists from
 * 0, hence the `- 1` at each lookup. `_roomNum`, `_roomUpNum` and `_joiningRoom` can differ while
 * a command is under way, and the answers to stakes and transfers bring them together again.
 * Derived games add their rules, texts and strike.
 */
#include "ui/games/RoomGamePanel.h"

#include "command/BattleCommands.h"
#include "command/PlayerCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/Screens.h"
#include "core/tools/UIHelper.h"
#include "core/tools/WaitCache.h"
#include "core/widgets/PagedList.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioPlayer.h"
#include "ui/games/ProchPanel.h"

#include <algorithm>

inline namespace UI {
namespace {

constexpr int UrgentSeconds = 5;
constexpr double JoltSeconds = 0.5;

/// Swings the view about its parent's centre, less and less.
Tween Tremor(const View& view, double reach) {
    // The lambdas copy the view, as the tween outlives this call. The factor `1 - way` brings the
    // swing to rest at exactly (0, 0): with a reach of 18 it starts at (0, 18), is at (0, -9)
    // halfway and ends at the centre.
    return Tween(JoltSeconds, Ease::Linear, [=]() -> Tween::Apply {
        return [=](double way) {
            const Vec2 offset = Vec2{std::sin(way * 44), std::cos(way * 31)} * (reach * (1 - way));
            view.SetPosition({std::round(offset.x), std::round(offset.y)});
        };
    });
}

} // namespace

// `_rules` must stay declared ahead of the widgets, because `joinBtn` is bound by a name taken
// from it. New avatars are made under the first room's parent and get their real parent once they
// are allocated.
RoomGamePanel::RoomGamePanel(Rules rules)
    : _rules(std::move(rules)),
      _figurePool([this]() -> FlyPlayer& { return flyPlayer.Instantiate<FlyPlayer>(playerParent); }),
      _avatarPool([this]() -> RoleUI& { return roleUI.Instantiate<RoleUI>(roomRoleParentList.front()); },
                  &RoleUI::Recycle) {}

// The games share these events, so an answer meant for another type is dropped here. The handlers
// get no event and read what they need from the model.
template <class Event>
void RoomGamePanel::OnOwn(void (RoomGamePanel::*handler)()) {
    RegisterEvent<Event>(WhileAlive(), [this, handler](const Event& event) {
        if (event.Type == Data().SceneType)
            (this->*handler)();
    });
}

void RoomGamePanel::OnInit() {
    using namespace MyEventList;
    OnOwn<GetPriceListEvent>(&RoomGamePanel::ShowTiers);
    OnOwn<GetRuntimeDataEvent>(&RoomGamePanel::OnPeriodState);
    OnOwn<GetGameResultEvent>(&RoomGamePanel::ShowResult);
    RegisterEvent<SubmitJoinEvent>(WhileAlive(),
                                   [this](const SubmitJoinEvent& event) { OnJoinAnswer(event.IsSuccess); });
    RegisterEvent<SubmitTransferRoomEvent>(WhileAlive(), [this](const SubmitTransferRoomEvent& event) {
        joinBtn.SetInteractable(true);
        if (event.Type == Data().SceneType)
            OnTransferAnswer(event.IsSuccess);
    });

    joinBtn.SetClick([this] { OnJoinTapped(); });
    recordBtn.SetClick([this] { OpenRecords(); });
    closeBtn.SetClick([this] { FadeTo<ProchPanel>(*this, PanelLayer::Common); });
    for (int room = 1; room <= RoomCount(); ++room)
        roomBtnList.at(room - 1)->SetClick([this, room] { OnRoomTapped(room); });
}

void RoomGamePanel::OnOpen() {
    SendCommand<MyCommandList::GetPriceListCommand>(Data().SceneType);
    SendCommand<MyCommandList::GetUserInfoCommand>();
    // The poll of an earlier opening has to end first, or two would send requests side by side.
    _poll.Stop();
    _poll = StartTask(Poll());
}

void RoomGamePanel::OnShow() {
    AudioPlayer::PlayMusic(_rules.music);
    // Reopening within the same staking period gets its reset only here, since the polls then
    // report no change of phase.
    StartPhase(GameInfoData::Staking);
}

void RoomGamePanel::OnHide() {
    AudioPlayer::StopAllSounds();
    AudioPlayer::PlayMusic("main");
    // Figures that are under way would hang in the air.
    _figurePool.Clear([](FlyPlayer&) {});
    MyTools::ClearData(playerParent);
}

// Refers to the model's own record. The coroutines call this afresh after a wait instead of
// keeping the reference across it.
const GameInfoData& RoomGamePanel::Period() const {
    return (GetModel<BattleModel>().*_rules.period).Value();
}

// Until the server's list has come, every room counts as spared, since `InitGame` empties the
// list.
bool RoomGamePanel::RoomIsKill(int roomID) {
    const std::vector<int>& struck = GetModel<BattleModel>().KillList.Value();
    return std::ranges::find(struck, roomID) != struck.end();
}

// What the polls show

Task RoomGamePanel::Poll() {
    // Has no end of its own; stopping `_poll` ends it. The first request goes out at once, and the
    // pace does not depend on the answers.
    for (;;) {
        SendCommand<MyCommandList::GetRuntimeDataCommand>(Data().SceneType);
        co_await WaitCache::WaitForSeconds(1);
    }
}

void RoomGamePanel::OnPeriodState() {
    Log::Debug("获取游戏数据成功");
    const GameInfoData& period = Period();
    int& lastPhase = (GetModel<BattleModel>().*_rules.lastPeriod).Edit().gameStatus;
    // The exchange stores the new status and yields the old one, so a phase starts once however
    // many polls report it. It must start before the rooms are drawn, because `InitGame` empties
    // them.
    if (std::exchange(lastPhase, period.gameStatus) != period.gameStatus)
        StartPhase(period.gameStatus);

    const std::optional<int> countdown = period.Countdown();
    ShowCountdown(countdown);
    ShowPeriod(period, countdown);
    stoneNumText.SetText(Shown(period.worldMoney));
    putText.SetText(Format("我已投入:{0}", period.myselfMoney));

    // By room and not by record, so that a room which is listed again and again still gets only its one share of
    // flights.
    for (int room = 1; room <= RoomCount(); ++room) {
        if (const auto found = std::ranges::find(period.roomList, room, &RoomData::roomNum);
            found != period.roomList.end())
            ShowRoom(*found);
    }

    // With no avatar made yet, a room in the period's record means that the stake was placed
    // before this screen opened.
    const bool hasStakedBeforeOpening = !_curPlayer && IsRoom(period.roomNum);
    if (hasStakedBeforeOpening) {
        _roomUpNum = period.roomNum;
        ChooseRoomButton(period.roomNum);
        PlaceOwnAvatar(period.roomNum);
    }
    if (_curPlayer) {
        _curPlayer->RefreshInvest(period.myselfMoney.ToInt());
        KeepOwnAvatarClear();
    }
}

void RoomGamePanel::StartPhase(int phase) {
    // Two phases must not run at once. A status that matches none of the cases below only stops
    // the running routine.
    _routine.Stop();
    if (phase == GameInfoData::Staking)
        InitGame();
    else if (phase == GameInfoData::Strike)
        _routine = StartTask(KillerComingGame());
    else if (phase == GameInfoData::Result)
        _routine = StartTask(ResultGame());
}

void RoomGamePanel::ShowCountdown(std::optional<int> seconds) {
    const bool isUrgent = seconds && *seconds <= UrgentSeconds;
    // An absent value compares as less than 0, so the text is hidden both at 0 and once staking is
    // over. A countdown of 6 shows in white, 5 in red with the sound.
    timeText.Parent().SetActive(seconds > 0);
    timeText.SetColor(isUrgent ? Color::Red() : Color::White());
    if (isUrgent) {
        AudioPlayer::PlaySound("倒计时");
        Play(Tween::PunchScale(timeText, 1.2, 0.25, 1, 0));
    }
}

void RoomGamePanel::ShowRoom(const RoomData& room) {
    RoomUI& wallet = *roomWalletList.at(room.roomNum - 1);
    const View& parent = roomRoleParentList.at(room.roomNum - 1);
    wallet.ClearRoleByNickName(room.nickNameList);
    // Never negative: 12 players reported against 9 known gives 3 newcomers, while 7 against 9
    // gives 0. The full number goes to `AddRoleNum`, but at most `Capacity` figures fly.
    const int newcomers = std::max(room.num, wallet.GetRoleCount()) - wallet.GetRoleCount();
    wallet.AddRoleNum(newcomers);
    for (int flights = std::min(newcomers, RoomUI::Capacity); flights > 0; --flights) {
        RoleUI& avatar = _avatarPool.Allocate();
        // Stays hidden while its figure is on the way; `FlyInto` hands it to the room's `Land` on
        // arrival.
        avatar.GetView().SetActive(false);
        avatar.GetView().SetParent(parent);
        avatar.GetView().SetPosition(RandomPlace(parent.Size()));
        avatar.SetIsSelf(false);
        wallet.AddRole(avatar, _avatarPool, wallet.GetNickName(room.nickNameList));
        FlyInto(room.roomNum, &avatar);
    }
    wallet.UpdateNum(room);
}

void RoomGamePanel::FlyInto(int room, RoleUI* avatar) {
    FlyPlayer& figure = _figurePool.Allocate();
    // Capturing `figure` by reference is sound because it names the pool's object and not a local.
    // A null `avatar` sends a figure that leaves nobody behind.
    figure.StartFly(roomRoleParentList.at(room - 1).WorldPosition(), [this, &figure, room, avatar] {
        _figurePool.Recycle(figure);
        if (avatar)
            roomWalletList.at(room - 1)->Land(*avatar, _curPlayer);
    });
}

void RoomGamePanel::PlaceOwnAvatar(int room) {
    // Room 0 is a normal argument: a transfer refused to a player who stands nowhere ends here and
    // changes nothing.
    if (!IsRoom(room))
        return;
    const View& anchor = roomRoleParentList.at(room - 1);
    if (!_curPlayer) {
        _curPlayer = &_avatarPool.Allocate();
        _curPlayer->Init(_rules.ownName);
        _curPlayer->SetIsSelf(true);
        _curPlayer->GetView().SetParent(anchor.Parent());
    }
    // The avatar keeps the parent it got when it was made, so moves between rooms go by world
    // position.
    _curPlayer->GetView().SetWorldPosition(anchor.WorldPosition() -
                                           Vec2{_rules.shiftedRooms.contains(room) ? 50. : 0.});
    _curPlayer->GetView().SetActive(true);
    // Has to be set before the next call, which looks up the room by it.
    _roomNum = room;
    KeepOwnAvatarClear();
}

void RoomGamePanel::KeepOwnAvatarClear() {
    if (_curPlayer && _curPlayer->GetView().IsActive() && IsRoom(_roomNum))
        roomWalletList.at(_roomNum - 1)->ClearWayFor(*_curPlayer);
}

void RoomGamePanel::RemoveOwnAvatar() {
    // Hidden and not recycled, so `PlaceOwnAvatar` can show the same avatar again.
    if (_curPlayer)
        _curPlayer->GetView().SetActive(false);
}

// What the player does

void RoomGamePanel::ShowTiers() {
    _tiers = GetModel<BattleModel>().GamePriceDatas.Value();
    std::vector<std::string> options;
    options.reserve(_tiers.size() + 1);
    for (const GamePriceData& tier : _tiers)
        options.push_back(Shown(tier.price));
    options.emplace_back(); // the choice of no tier
    Dropdown.SetOptions(options);
}

bool RoomGamePanel::CheckStaking() const {
    if (!Period().IsStaking())
        UIHelper::Alert(AlertType::Info, "已停止投入");
    return Period().IsStaking();
}

void RoomGamePanel::OnRoomTapped(int room) {
    if (!CheckStaking())
        return;
    // Comes before the test below, so a tap on the player's own room still marks its button.
    ChooseRoomButton(room);
    if (room == _roomNum)
        return;
    _roomUpNum = room;
    // The polls may not show an accepted stake yet, so either sign counts. With a stake the avatar
    // waits for the server's answer; without one the move is local and immediate.
    if (_hasJoined || Period().myselfMoney > 0) {
        // A stake's answer that arrives after this must not pull the avatar back to the old room.
        _joiningRoom = 0;
        SetButtonsInteractable(false);
        SendCommand<MyCommandList::SubmitTransferRoomCommand>(_roomUpNum, Data().SceneType);
    } else {
        PlaceOwnAvatar(room);
    }
}

void RoomGamePanel::OnTransferAnswer(bool isSuccess) {
    SetButtonsInteractable(true);
    // On refusal the avatar stays in the old room, and the button marked by the tap is set back to
    // match.
    PlaceOwnAvatar(isSuccess ? _roomUpNum : _roomNum);
    ChooseRoomButton(_roomNum);
}

void RoomGamePanel::OnJoinTapped() {
    if (!CheckStaking())
        return;
    if (_roomNum == 0) {
        UIHelper::Alert(AlertType::Info, _rules.chooseRoomAlert);
        return;
    }
    SubmitJoinGame();
    AudioPlayer::PlaySound("join");
}

void RoomGamePanel::SubmitJoinGame() {
    // `ShowTiers` adds a blank entry at the end: with three tiers, 0 to 2 are stakes and 3 is
    // refused. A negative value turns into a huge one in the cast and is refused too.
    const auto tier = static_cast<std::size_t>(Dropdown.Value());
    if (tier >= _tiers.size()) {
        UIHelper::Alert(AlertType::Info, "请选择正确的档位！");
        return;
    }
    joinBtn.SetInteractable(false);
    // Kept apart from `_roomNum`, which a tap can change before the answer comes.
    _joiningRoom = _roomNum;
    SendCommand<MyCommandList::SubmitJoinCommand>(_tiers[tier].id, _roomNum, Data().SceneType);
    SendCommand<MyCommandList::GetUserInfoCommand>();
}

void RoomGamePanel::OnJoinAnswer(bool isSuccess) {
    joinBtn.SetInteractable(true);
    // `InitGame` has run since the stake was sent, so the answer belongs to a period that is over.
    if (_roomNum == 0)
        return;
    // A later stake that is refused does not undo an accepted one.
    _hasJoined = _hasJoined || isSuccess;
    if (isSuccess && IsRoom(_joiningRoom)) {
        // A tap while the first stake was on its way has moved the avatar alone. It belongs with the stake.
        PlaceOwnAvatar(_joiningRoom);
        ChooseRoomButton(_joiningRoom);
    }
    FlyInto(_roomNum, nullptr);
}

void RoomGamePanel::ChooseRoomButton(int room) {
    // Room 0 leaves no button marked.
    ButtonPro::ResetBtnChooseState(roomBtnList);
    if (IsRoom(room))
        roomBtnList.at(room - 1)->SetIsChoose(true);
}

void RoomGamePanel::SetButtonsInteractable(bool isInteractable) {
    // The close and record buttons are left out, so the player can still leave while an answer is
    // awaited.
    joinBtn.SetInteractable(isInteractable);
    for (ButtonPro* button : roomBtnList)
        button->SetInteractable(isInteractable);
}

// The phases

void RoomGamePanel::InitGame() {
    Log::Debug("游戏开始");
    // Should this period's list never come, that of an earlier period or of the other game must not stand in for it.
    GetModel<BattleModel>().KillList.Set({});
    for (RoomUI* wallet : roomWalletList) {
        wallet->ClearRole();
        wallet->UpdateNum({}); // the polls leave out rooms that hold nobody
    }
    // At 0, late answers to stakes are ignored and `RoomIsKill` has no room of the player's to
    // find.
    _roomNum = 0;
    _joiningRoom = 0;
    _hasJoined = false;
    RemoveOwnAvatar();
    ButtonPro::ResetBtnChooseState(roomBtnList);
    SetButtonsInteractable(true);

    ResultPage.HideMe();
    killerComing.SetActive(false);
    // A fade still running would darken the screen again after the alpha is set to 0.
    _darkening.Stop();
    gloom.SetAlpha(0);
    flash.SetAlpha(0);
    HideStrike();
}

Task RoomGamePanel::KillerComingGame() {
    Log::Debug("雷劫降临");
    co_await WaitCache::WaitForSeconds(0.3);
    // Asked for before the strike plays, so the list can arrive during it; the rooms are emptied
    // only after the strike has ended.
    SendCommand<MyCommandList::GetKillListCommand>(Period().periodNum, Data().SceneType);
    SetButtonsInteractable(false);
    _darkening = Play(Tween::Fade(gloom, 1, 0.6));

    co_await Strike();

    for (int room = 1; room <= RoomCount(); ++room) {
        if (RoomIsKill(room))
            roomWalletList.at(room - 1)->ClearRole();
    }
    if (RoomIsKill(_roomNum))
        RemoveOwnAvatar();
}

Task RoomGamePanel::ShowKiller(double seconds) {
    killerComing.SetPosition({1000, 300});
    killerComing.SetActive(true);
    // Not awaited, so `seconds` counts from the start of the move. With 2.5 the killer travels for
    // 1 second and stays for 1.5; less than 1 cuts its entrance short.
    Play(Tween::Move(killerComing, {0, 300}, 1));
    co_await WaitCache::WaitForSeconds(seconds);
    killerComing.SetActive(false);
}

void RoomGamePanel::Jolt(double force) {
    flash.SetAlpha(force);
    // Both start together: the flash fades within 0.3 seconds and the tremor lasts 0.5. A force of
    // 0.5 halves the flash and gives a reach of 9.
    Play(Tween::Fade(flash, 0, JoltSeconds * 0.6).At(0, Tremor(board, 18 * force)));
}

Task RoomGamePanel::ResultGame() {
    Log::Debug("游戏结束");
    killerComing.SetActive(false); // a screen that opened late was still at the start of its strike
    co_await WaitCache::WaitForSeconds(0.3);
    SendCommand<MyCommandList::GetGameResultCommand>(Period().periodNum, Data().SceneType);
    joinBtn.SetInteractable(false);
}

void RoomGamePanel::ShowResult() {
    const auto& model = GetModel<BattleModel>();
    if (const auto& result = model.GameResultData.Value()) {
        std::vector<std::string> killNames;
        for (const int room : model.KillList.Value()) {
            // The server's numbers are checked before they index the names; room 3 takes entry 2.
            if (IsRoom(room))
                killNames.push_back(_rules.roomNameList[room - 1]);
        }
        ResultPage.Init(*result, killNames);
    } else {
        Log::Error("获取游戏结果失败");
    }
    // Sent whether or not a result came.
    SendCommand<MyCommandList::GetUserInfoCommand>();
}

} // namespace UI
