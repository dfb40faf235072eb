/*
 * Shows the player's ID purchases, requested once on opening as page 1; the answer arrives through
 * the subscription and is turned into rows from the template.
 */
#include "ui/economy/BuyIdRecordPanel.h"

#include "command/WalletCommands.h"
#include "items/economy/RecordInfo.h"

inline namespace UI {

REGISTER_PANEL(BuyIdRecordPanel);

void BuyIdRecordPanel::OnOpen() {
    GetModel<UserInfoModel>().GetNumberRecordList.Subscribe(WhileShown(), [this](const auto& page) {
        // Without this, the rows of a new answer would be added to the old ones.
        MyTools::ClearData(Content);
        _rows.Start(page.records, [this](const UserGetNumberRecord& record) {
            rowTemplate.Instantiate<RecordInfo>(Content).Init(record);
        });
        Scroll.SetEmpty(page.records.empty());
        Scroll.ScrollToTop();
    });
    SendCommand<MyCommandList::GetBuyNiceIDRecordCommand>(1, "");
}

} // namespace UI
