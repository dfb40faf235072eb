/*
 * Lists the records of members asked to join, filtered by the chosen tab. ShowTab starts a query,
 * and its pages arrive through the model.
 */
#include "ui/social/UnionAddRecordPanel.h"

#include "command/UnionCommands.h"
#include "items/social/UnionCards.h"

inline namespace UI {

REGISTER_PANEL(UnionAddRecordPanel);

void UnionAddRecordPanel::OnOpen() {
    GetModel<UnionModel>().MemberChamberAddPage.Subscribe(
        WhileShown(), [this](const auto& page) { _list.Fill<UnionRecordInfo>(page); });
    _btnList.OnPick(WhileShown(), [this](int tab) { ShowTab(tab); });
    _btnList.Choose(0);
    ShowTab(0);
}

void UnionAddRecordPanel::ShowTab(int tab) {
    // Must follow the order of _btnList's buttons; tab 2, planBtn, asks for status "0".
    static constexpr std::array StatusOfTab{"", "1", "0", "2"};
    _list.Query([status = StatusOfTab.at(tab)](int page) {
        SendCommand<MyCommandList::GetAddChamberMemberRecordListCommand>(page, status);
    });
}

} // namespace UI
