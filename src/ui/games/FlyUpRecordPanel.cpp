/*
 * Shows the island game's statistics and the first record of the first page, and leads on to the
 * full list. Both panels answer to the same record event and read the same BattleModel data, so
 * the handler here filters by page number.
 */
#include "ui/games/FlyUpRecordPanel.h"

#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "ui/games/FlyUpMoreRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(FlyUpRecordPanel);

void FlyUpRecordPanel::OnOpen() {
    RegisterEvent<MyEventList::GetGameRecordEvent>(WhileShown(), [this](const MyEventList::GetGameRecordEvent& event) {
        // The later pages, which the list above this panel asks for, begin with old periods.
        if (event.Current == 1)
            ShowNewestPeriod();
    });
    lookBtn.OnClick(WhileShown(), [this] { OnLookTapped(); });
    QueryStatistics<FlyUpKillRecord>(recordTakeText, recordGetText);
    // Sent after the handler is registered, so that the reply finds it in place.
    GetMemberGamePageList(1);
}

void FlyUpRecordPanel::ShowNewestPeriod() {
    const auto& records = GetModel<BattleModel>().GameRecordListData->records;
    // With no records the row is hidden and left unfilled, as front() needs at least one.
    flyUpRecord.GetView().SetActive(!records.empty());
    if (!records.empty())
        flyUpRecord.Init(records.front());
}

void FlyUpRecordPanel::OnLookTapped() {
    if (GetModel<BattleModel>().GameRecordListData->records.empty())
        UIHelper::Alert(AlertType::Info, "暂无更多记录");
    else
        PanelService::Open<FlyUpMoreRecordPanel>(PanelLayer::PopUI, Data());
}

} // namespace UI
