/*
 * Shows the backpack's change records page by page: Query sends the request for a page, and the
 * PacksackChangeRecords subscription turns the answer into rows.
 */
#include "ui/economy/DropRecordPanel.h"

#include "command/PacksackCommands.h"
#include "items/economy/CoinDropRecord.h"

inline namespace UI {

REGISTER_PANEL(DropRecordPanel);

void DropRecordPanel::OnOpen() {
    GetModel<PacksackModel>().PacksackChangeRecords.Subscribe(
        WhileShown(), [this](const auto& page) { _list.Fill<CoinDropRecord>(page); });
    _list.Query([](int page) { SendCommand<MyCommandList::GetDropRecordCommand>(page, GameManage::PageSize); });
}

} // namespace UI
