/*
 * Shows one chamber's president and its paged members, both requested by the chamber ID given on
 * opening. Answers arrive through two model subscriptions, which are in place before the requests
 * go out.
 */
#include "ui/social/UnionInfoPanel.h"

#include "command/UnionCommands.h"
#include "core/UIManager.h"
#include "ui/social/UnionAddMemberPanel.h"
#include "ui/social/UnionAddRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(UnionInfoPanel);

void UnionInfoPanel::OnOpen() {
    // Copied into the callbacks below, so they need no access to the panel's data.
    const int chamberId = Data().id;
    auto& model = GetModel<UnionModel>();
    model.ChamberInfoPage.Subscribe(WhileShown(), [this](const ChamberInfoData& data) {
        unionPresident.Init(data);
        // Both buttons, for adding a member and for the records, appear only if the player is this
        // chamber's president.
        applyBtn.SetActive(data.chamberResp.IsThePlayer());
        addBtn.SetActive(data.chamberResp.IsThePlayer());
    });
    model.MemberChamberPage.Subscribe(WhileShown(), [this](const auto& page) {
        personNumText.SetText(Format("人数:{0}人", page.total));
        _list.Fill<UnionMemberInfo>(page);
    });
    applyBtn.SetClick([chamberId] { PanelService::Open<UnionAddMemberPanel>(PanelLayer::PopUI, {.id = chamberId}); });
    addBtn.SetClick([] { PanelService::Open<UnionAddRecordPanel>(PanelLayer::PopUI); });

    SendCommand<MyCommandList::getChamberInfoCommand>(chamberId);
    _list.Query([chamberId](int page) { SendCommand<MyCommandList::GetChamberMemberListCommand>(page, chamberId); });
}

} // namespace UI
