#include "ui/login/AccountNumberPanel.h"

#include "command/AccountCommands.h"
#include "core/tools/UIHelper.h"

inline namespace UI {

REGISTER_PANEL(AccountNumberPanel);

void AccountNumberPanel::OnOpen() {
    thinkBtn.OnClick(WhileShown(), [this] { Submit(); });
}

void AccountNumberPanel::Submit() {
    const std::string accountId = nameInput.GetText();
    if (accountId.empty()) {
        UIHelper::Alert(AlertType::Info, "搜索ID不能为空");
        return;
    }
    SendCommand<MyCommandList::DoMoLoginCommand>(accountId);
    ShrinkAndClose();
}

} // namespace UI
