/*
 * Sends the typed ID as a request to add a member and waits for the success event before closing.
 * Submit itself leaves the panel open, so the player can correct the ID after a failure.
 */
#include "ui/social/UnionAddMemberPanel.h"

#include "command/UnionCommands.h"
#include "core/tools/UIHelper.h"
#include "items/social/PublicId.h"

inline namespace UI {

REGISTER_PANEL(UnionAddMemberPanel);

void UnionAddMemberPanel::OnInit() {
    UIHelper::LimitInputLength(idInput, PublicIdLength);
    sureBtn.SetClick([this] { Submit(); });
}

void UnionAddMemberPanel::OnOpen() {
    RegisterEvent<MyEventList::SubmitAddChamberMemberEvent>(WhileShown(), [this] {
        UIHelper::Alert(AlertType::Info, "添加成功");
        // Asks for the chamber again under the ID the panel was opened with.
        SendCommand<MyCommandList::getChamberInfoCommand>(Data().id);
        ShrinkAndClose();
    });
}

void UnionAddMemberPanel::Submit() {
    const std::string inviteCode = idInput.GetText();
    if (inviteCode.empty())
        UIHelper::Alert(AlertType::Info, "搜索ID不能为空");
    else
        SendCommand<MyCommandList::SubmitAddChamberMemberCommand>(inviteCode);
}

} // namespace UI
