/*
 * Drives the furnace screen from the alchemy record in the model. Each record passes through Fill,
 * which sets the buttons, the bar and the pills, and starts a local countdown while refining. The
 * countdown only draws; when it runs out it asks the server for a new record, and that record
 * moves the screen on. Collecting and hastening likewise end in a new request.
 */
#include "ui/cultivation/RefiningDanPanel.h"

#include "command/AlchemyCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/PagedList.h"
#include "engine/time/Countdown.h"
#include "items/cultivation/danBtn.h"
#include "model/AnimNames.h"
#include "ui/cultivation/SelectDanPanel.h"
#include "ui/cultivation/SpeedUpPanel.h"

inline namespace UI {

REGISTER_PANEL(RefiningDanPanel);

void RefiningDanPanel::OnOpen() {
    GetModel<ConfigModel>().AlchemyInfo.Subscribe(WhileShown(), [this](const auto& info) { Fill(info); });
    RegisterEvent<MyEventList::SubmitHastenAlchemyEvent>(WhileShown(), [this] { OnHastened(); });
    RegisterEvent<MyEventList::SubmitReceivePillEvent>(WhileShown(), [this] { OnCollected(); });
    refiningDanBtn.OnClick(WhileShown(), [this] { OnMainButton(); });
    speedUpBtn.OnClick(WhileShown(), [this] {
        // remainTime is kept up to date by the countdown, so the pop-up gets the time left now and
        // not the one in the stored record.
        PanelService::Open<SpeedUpPanel>(
            PanelLayer::PopUI, {.panelData = GetModel<ConfigModel>().AlchemyInfo.Value(), .times = remainTime});
    });

    SendCommand<MyCommandList::GetAlchemyInfoCommand>();
    lianzhi.Loop(lianzhiAnimName::daiji);
    huajuan.Loop("huajuan");
    GameManage::CurPanel = Name;
}

void RefiningDanPanel::OnMainButton() {
    // One button has two jobs: it collects finished pills, and otherwise opens the recipes.
    if (_isGet)
        return SendCommand<MyCommandList::SubmitReceivePillCommand>();
    PanelService::Open<SelectDanPanel>(
        PanelLayer::PopUI, {.panelData = GetModel<ConfigModel>().AlchemyInfo.Value(), ._DanIdList = _DanIdList});
}

void RefiningDanPanel::OnHastened() {
    SendCommand<MyCommandList::GetAlchemyInfoCommand>();
    SendCommand<MyCommandList::GetUserInfoCommand>();
    // Stops at once, so the old time does not run on until the new record arrives.
    _countdown.Stop();
    refiningTimeText.SetActive(false);
    speedUpBtn.SetActive(false);
}

void RefiningDanPanel::OnCollected() {
    lianzhi.Loop(lianzhiAnimName::daiji);
    UIHelper::Alert(AlertType::Info, "领取成功");
    SendCommand<MyCommandList::GetAlchemyInfoCommand>();
}

void RefiningDanPanel::Fill(const AlchemyInfo& info) {
    remainTime = info.times;
    refiningTimeText.SetActive(!info.IsFinished());
    // A record in none of the three states leaves buttons and countdown as they were; the pill
    // name and rows are still refreshed.
    if (info.IsIdle() || info.IsRefining() || info.IsFinished())
        ShowState(info);
    Property.PlayJindutiaoAnim();
    danNumText.SetText(Format("{0}X{1}", info.pillTitle, info.num));
    FillPills(info);
}

void RefiningDanPanel::ShowState(const AlchemyInfo& info) {
    refining.SetActive(!info.IsIdle());
    // The main button is disabled while refining, so _isGet is set only in the other two states.
    refiningDanBtn.SetInteractable(!info.IsRefining());
    speedUpBtn.SetActive(info.IsRefining());
    refinImg.SetActive(info.IsIdle());
    refiningImg.SetActive(info.IsRefining());
    getImg.SetActive(info.IsFinished());

    // In every state, or a countdown that lags behind the server would draw over the full bar.
    _countdown.Stop();
    if (info.IsRefining())
        _countdown = StartTask(RunCountdown(info.times, ClampToInt(std::int64_t(info.num) * info.oneTimes)));
    else
        _isGet = info.IsFinished();
    if (info.IsFinished())
        Property.SetData("", 1, 1);
}

void RefiningDanPanel::FillPills(const AlchemyInfo& info) {
    // Both rows are emptied because the pills are dealt out afresh: ids 1 to 4 go to upDan, higher
    // ones to downDan.
    MyTools::ClearData(upDan);
    MyTools::ClearData(downDan);
    _pills.Start(info.PillsOf(_DanIdList), [this](const PillInfoResp& pill) {
        danBtn.Instantiate<UI::danBtn>(pill.pillId <= 4 ? upDan : downDan).Init(pill);
    });
}

// The two times differ in unit: milliseconds left, but needTime in seconds.
Task RefiningDanPanel::RunCountdown(std::int64_t milliseconds, int needTime) {
    const Countdown left(milliseconds);
    while (!left.IsOver()) {
        refiningTimeText.SetText(MyTools::FormatTime(left.Seconds()));
        // With 1800 seconds needed and 450 left, the bar stands at 1350 of 1800.
        Property.SetData("", ClampToInt(needTime - left.Seconds()), needTime);
        co_await NextFrame();
        // Refreshed every frame for the speed-up pop-up, which reads it when opened.
        remainTime = left.Milliseconds();
    }
    // The local clock does not decide that refining is done; it only asks, and the answer changes
    // the state.
    SendCommand<MyCommandList::GetAlchemyInfoCommand>();
    Property.SetData("", needTime, needTime);
    refiningTimeText.SetActive(false);
}

} // namespace UI
