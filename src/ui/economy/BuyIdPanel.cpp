/*
 * Lists the IDs on offer page by page, with a keyword search. ShowAll and the search button both
 * end in Search, whose answer arrives through NiceNumberList and fills the rows.
 */
#include "ui/economy/BuyIdPanel.h"

#include "command/PlayerCommands.h"
#include "command/WalletCommands.h"
#include "core/tools/UIHelper.h"
#include "items/economy/NiceID.h"
#include "ui/economy/BuyIdRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(BuyIdPanel);

void BuyIdPanel::OnOpen() {
    GetModel<ConfigModel>().NiceNumberList.Subscribe(WhileShown(), [this](const auto& page) {
        if (_list.FindsNothing(page))
            UIHelper::Alert(AlertType::Info, "搜索无结果");
        _list.Fill<NiceID>(page);
    });
    // A purchase changes both what is on offer and the balance, so the list starts over and the
    // user is asked for again.
    RegisterEvent<MyEventList::UserBuyIdEvent>(WhileShown(), [this](const auto&) {
        ShowAll();
        SendCommand<MyCommandList::GetUserInfoCommand>();
    });
    searchBtn.OnClick(WhileShown(), [this] {
        // Only the button refuses an empty field; ShowAll clears the field and calls Search
        // directly.
        if (const std::string keyword = searchIdInput.GetText(); keyword.empty())
            UIHelper::Alert(AlertType::Info, "搜索ID不能为空");
        else
            Search(keyword);
    });
    recordBtn.OnClick(WhileShown(), [] { PanelService::Open<BuyIdRecordPanel>(PanelLayer::PopUI); });
    ShowAll();
}

void BuyIdPanel::ShowAll() {
    searchIdInput.SetText("");
    Search("");
}

void BuyIdPanel::Search(const std::string& keyword) {
    // Captured by value, since the caller's string may be gone when the list asks for a later
    // page.
    _list.Query([keyword](int page) { SendCommand<MyCommandList::GetNiceIdListCommand>(page, keyword); });
}

} // namespace UI
