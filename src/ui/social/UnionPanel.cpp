/*
 * Lists the chambers and lets the player apply to become a president. Both the list and the state
 * of the application come from the model, after commands sent on opening. A submitted application
 * triggers an event, which asks for the state again, and the new state then changes the button.
 */
#include "ui/social/UnionPanel.h"

#include "command/UnionCommands.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "items/social/UnionInfo.h"
#include "model/AnimNames.h"
#include "ui/social/UnionApplyPanel.h"
#include "ui/social/UnionRulePanel.h"

inline namespace UI {

REGISTER_PANEL(UnionPanel);

void UnionPanel::OnOpen() {
    auto& model = GetModel<UnionModel>();
    model.ChamberPage.Subscribe(WhileShown(), [this](const auto& page) { _list.Fill<UnionInfo>(page); });
    model.ApplyChamberInfo.Subscribe(WhileShown(), [this](const auto& info) { ShowApplication(info); });
    RegisterEvent<MyEventList::SubmitApplyChamberEvent>(WhileShown(), [] {
        UIHelper::Alert(AlertType::Info, "提交申请成功");
        // The button is not changed here; ShowApplication does that once the new state has come.
        SendCommand<MyCommandList::GetApplyChamberInfoCommand>();
    });
    ruleBtn.SetClick([] { PanelService::Open<UnionRulePanel>(PanelLayer::PopUI); });
    applyBtn.SetClick([] { PanelService::Open<UnionApplyPanel>(PanelLayer::PopUI); });

    _list.Query([](int page) { SendCommand<MyCommandList::GetChamberPageListCommand>(page); });
    SendCommand<MyCommandList::GetApplyChamberInfoCommand>();
    gonghui.Loop(gonghuiAnimName::gonghui);
    GameManage::CurPanel = Name;
}

void UnionPanel::ShowApplication(const ApplyChamberInfo& info) {
    // A president has nothing to apply for. A pending application leaves the button visible but
    // disabled, and in a state that fits neither branch the button stays as it was.
    if (info.IsPresident()) {
        applyBtn.SetActive(false);
    } else if (info.MayApply() || info.IsPending()) {
        applyBtn.SetActive(true);
        applyBtn.SetInteractable(info.MayApply());
        applyText.SetText(info.MayApply() ? "申请会长" : "申请中");
    }
}

} // namespace UI
