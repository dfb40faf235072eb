/*
 * Lists contributions to the spirit tree page by page, optionally for one id. Opening and the
 * search button both go through Search; the answer arrives through the model subscription, which
 * fills the rows.
 */
#include "ui/cultivation/SpiritTreeRecordPanel.h"

#include "command/SpiritTreeCommands.h"
#include "items/cultivation/PlayerInfo.h"

inline namespace UI {

REGISTER_PANEL(SpiritTreeRecordPanel);

void SpiritTreeRecordPanel::OnInit() {
    closeBtn->IsSilent = true;
}

void SpiritTreeRecordPanel::OnOpen() {
    GetModel<SpiritTreeModel>().SpiritTreeRecordList.Subscribe(WhileShown(), [this](const auto& page) {
        if (_list.FindsNothing(page))
            UIHelper::Alert(AlertType::Info, "暂无记录");
        _list.Fill<PlayerInfo>(page);
    });
    searchBtn.OnClick(WhileShown(), [this] { Search(); });
    searchIdInput.SetText("");
    Search();
}

void SpiritTreeRecordPanel::Search() {
    const std::string typed = searchIdInput.GetText();
    const auto devoteId = IsBlank(typed) ? std::nullopt : std::optional(typed);
    // The id is captured by value, so later pages keep this search's filter even if the field is
    // edited meanwhile.
    _list.Query([devoteId](int page) { SendCommand<MyCommandList::GetSpiritTreeRecordCommand>(page, devoteId); });
}

} // namespace UI
