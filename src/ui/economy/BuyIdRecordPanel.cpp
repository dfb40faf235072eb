#include "ui/economy/BuyIdRecordPanel.h"

#include "command/WalletCommands.h"
#include "core/widgets/PagedList.h"
#include "items/economy/RecordInfo.h"

inline namespace UI {

REGISTER_PANEL(BuyIdRecordPanel);

void BuyIdRecordPanel::OnOpen() {
    GetModel<UserInfoModel>().GetNumberRecordList.Subscribe(WhileShown(), [this](const auto& page) {
        MyTools::ClearData(Content);
        for (const UserGetNumberRecord& record : RowsToShow(page.records))
            rowTemplate.Instantiate<RecordInfo>(Content).Init(record);
        Scroll.SetEmpty(page.records.empty());
        Scroll.ScrollToTop();
    });
    SendCommand<MyCommandList::GetBuyNiceIDRecordCommand>(1, "");
}

} // namespace UI
