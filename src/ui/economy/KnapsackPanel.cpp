/*
 * Shows the backpack one category at a time, as a paged list. Picking a tab starts a new query,
 * and the answer fills the rows through PacksackDataList. When a transfer, sale or use succeeds,
 * its event comes back here and the list is refreshed.
 */
#include "ui/economy/KnapsackPanel.h"

#include "command/PacksackCommands.h"
#include "core/tools/UIHelper.h"
#include "items/economy/PacksackProduct.h"

inline namespace UI {

REGISTER_PANEL(KnapsackPanel);

void KnapsackPanel::OnOpen() {
    GetModel<PacksackModel>().PacksackDataList.Subscribe(
        WhileShown(), [this](const auto& page) { _list.Fill<PacksackProduct>(page); });
    RegisterEvent<MyEventList::SubmitTransferVipEvent>(WhileShown(), [this] { OnStackChanged("转增成功"); });
    RegisterEvent<MyEventList::SubmitSalePropEvent>(WhileShown(), [this] { OnStackChanged("出售成功"); });
    RegisterEvent<MyEventList::SubmitUseVipEvent>(WhileShown(), [this] { OnStackChanged("使用成功"); });
    typeBtns.OnPick(WhileShown(), [this](int tab) { ShowTab(tab); });

    typeBtns.Choose(0);
    ShowTab(0);
    GameManage::CurPanel = Name;
}

void KnapsackPanel::ShowTab(int tab) {
    _list.Query([tab](int page) {
        SendCommand<MyCommandList::GetPacksackDataCommand>(page, std::to_string(tab), "", GameManage::PageSize);
    });
}

void KnapsackPanel::OnStackChanged(std::string_view message) {
    UIHelper::Alert(AlertType::Info, message);
    // The open pop-ups may still show the stack as it was before the change.
    PanelService::CloseAllPopPanel();
    // Refresh is enough to stay on the current tab, which this method does not know.
    _list.Refresh();
}

} // namespace UI
