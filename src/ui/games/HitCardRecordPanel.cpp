/*
 * Shows the player's totals in the punch-clock pool and pages through the periods. Two
 * subscriptions fill the texts and the list, and only then are the totals and the pages requested,
 * so the views change when the model does.
 */
#include "ui/games/HitCardRecordPanel.h"

#include "command/PunchClockCommands.h"
#include "items/games/HitCardRecord.h"

inline namespace UI {

REGISTER_PANEL(HitCardRecordPanel);

void HitCardRecordPanel::OnOpen() {
    auto& model = GetModel<PunchClockModel>();
    model.ClockRecordInfo.Subscribe(WhileShown(), [this](const ClockRecordPageData& totals) {
        putText.SetText(Shown(totals.totalPrice));
        awardText.SetText(Shown(totals.totalProfit));
        timeText.SetText(Format("{0}", totals.totalPunchNum));
        dayText.SetText(Format("{0}", totals.punchNum));
    });
    model.ClockRecordList.Subscribe(WhileShown(), [this](const ClockRecordListData& page) {
        // Passes only the records and the total; the current page keeps the default of PageData.
        _list.Fill<HitCardRecord>(PageData<ClockRecordData>{.records = page.records, .total = page.total});
    });
    SendCommand<MyCommandList::GetPunchClockRecordInfoCommand>();
    _list.Query([](int page) { SendCommand<MyCommandList::GetPunchClockRecordListCommand>(page); });
}

} // namespace UI
