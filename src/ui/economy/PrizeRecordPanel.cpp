/*
 * Lists past draws page by page, as the config model delivers them, with a different row for
 * single and multi-draws.
 */
#include "ui/economy/PrizeRecordPanel.h"

#include "command/LotteryCommands.h"
#include "items/economy/GetPriceRecord.h"

inline namespace UI {

REGISTER_PANEL(PrizeRecordPanel);

void PrizeRecordPanel::OnOpen() {
    GetModel<ConfigModel>().UserLotteryRecord.Subscribe(WhileShown(), [this](const auto& page) {
        _list.FillWith(page, [this](const UserLotteryRecord& record) {
            // A multi-draw's row is made from its own template, straight into Content; other
            // records use the list's row template.
            auto& row = record.IsMultiDraw() ? allPriceRecord.Instantiate<GetPriceRecord>(Content)
                                             : _list.AddRow<GetPriceRecord>();
            row.Init(record);
        });
    });
    _list.Query([](int page) { SendCommand<MyCommandList::GetLotteryRecordCommand>(page); });
}

} // namespace UI
