#include "ui/social/UnionApplyPanel.h"

#include "command/UnionCommands.h"

inline namespace UI {

REGISTER_PANEL(UnionApplyPanel);

void UnionApplyPanel::OnOpen() {
    GetModel<UnionModel>().ApplyChamberInfo.Subscribe(WhileShown(), [this](const auto& info) { ShowTerms(info); });
    applyBtn.SetClick([this] {
        SendCommand<MyCommandList::SubmitApplyChamberCommand>();
        ShrinkAndClose();
    });
    SendCommand<MyCommandList::GetApplyChamberInfoCommand>();
}

void UnionApplyPanel::ShowTerms(const ApplyChamberInfo& info) {
    pledgeText.SetText(info.pledge);
    priceText.SetText(info.pledgeFee);
    haveNumText.SetText(fmt::format("{}", info.currentNum));
    // A sum that leaves out a part that cannot be read would understate the cost.
    const auto pledge = ParseDouble(info.pledge);
    const auto fee = ParseDouble(info.pledgeFee);
    needNumText.SetText(pledge && fee ? fmt::format("{}", *pledge + *fee) : "--");
}

} // namespace UI
