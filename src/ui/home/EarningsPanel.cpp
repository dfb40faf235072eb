/*
 * Shows the amount held in the user model and asks for the user's data again on closing.
 */
#include "ui/home/EarningsPanel.h"

#include "command/PlayerCommands.h"
#include "core/tools/UIHelper.h"

inline namespace UI {

REGISTER_PANEL(EarningsPanel);

void EarningsPanel::OnOpen() {
    GetModel<UserInfoModel>().OffLineBeans.SubscribeWithValue(
        WhileShown(), [this](const std::optional<Decimal>& beans) { beansText.SetText(Format("{0}", beans)); });
    getBtn.OnClick(WhileShown(), [this] {
        UIHelper::Alert(AlertType::Info, "领取成功");
        // Takes the same way out as the close button, so both refresh the user's data.
        OnCloseClicked();
    });
}

void EarningsPanel::OnCloseClicked() {
    ShrinkAndClose();
    SendCommand<MyCommandList::GetUserInfoCommand>();
}

} // namespace UI
