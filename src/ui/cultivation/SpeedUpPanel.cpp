/*
 * Shows how long a running refining still takes and offers to finish it at once, for spirit stones
 * or by an advert. Opening subscribes to the prices and then asks for them; their arrival starts
 * the countdown, which reprices the remaining time frame by frame until it runs out. The success
 * event, not the click, closes the panel.
 */
#include "ui/cultivation/SpeedUpPanel.h"

#include "command/AlchemyCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "engine/time/Countdown.h"

inline namespace UI {

REGISTER_PANEL(SpeedUpPanel);

void SpeedUpPanel::OnOpen() {
    const AlchemyInfo& furnace = Data().panelData;
    residueText.SetText(Format("{0}/{1}", furnace.AdvertsLeft(), furnace.posterMax));
    advertisingBtn.SetInteractable(furnace.AdvertsLeft() > 0);

    GetModel<ConfigModel>().HastenInfo.Subscribe(WhileShown(), [this](const auto& prices) { ShowPrices(prices); });
    RegisterEvent<MyEventList::SubmitHastenAlchemyEvent>(WhileShown(), [this] {
        UIHelper::Alert(AlertType::Info, "加速成功");
        ShrinkAndClose();
    });
    iconBtn.OnClick(WhileShown(), [] { SendCommand<MyCommandList::SubmitHastenAlchemyCommand>("0"); });
    advertisingBtn.OnClick(WhileShown(), [] { SendCommand<MyCommandList::SubmitHastenAlchemyCommand>("1"); });
    SendCommand<MyCommandList::GetHastenInfoCommand>();
}

void SpeedUpPanel::ShowPrices(const HastenInfo& prices) {
    lookText.SetText(Format("{0}分钟", prices.posters));
    stoneExplainText.SetText(Format("{0}灵石加速1分钟", prices.minute));
    // Prices can arrive more than once, and two countdowns would write to the same texts.
    _countdown.Stop();
    _countdown = StartTask(RunCountdown(Data().times, prices.minute));
}

// At 90 seconds left and 2 stones a minute, 1.5 minutes round up to 2 and the price is 4 stones.
Task SpeedUpPanel::RunCountdown(std::int64_t milliseconds, double stonesPerMinute) {
    const Countdown left(milliseconds);
    while (!left.IsOver()) {
        remainTimeText.SetText(MyTools::FormatTime(left.Seconds()));
        co_await NextFrame();
        // A started minute costs as much as a whole one.
        neediconNumText.SetText(Format("X{0}", std::ceil(left.Seconds() / 60) * stonesPerMinute));
    }
    // Once the time has run out there is nothing left to hasten, so both ways of paying go dead.
    iconBtn.SetInteractable(false);
    advertisingBtn.SetInteractable(false);
    remainTimeText.SetText("已完成");
}

} // namespace UI
