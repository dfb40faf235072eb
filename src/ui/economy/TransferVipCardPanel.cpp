/*
 * Sends VIP cards to the player whose id is typed in. The count is limited to the cards held, and
 * Submit checks count and id before the command goes out.
 */
#include "ui/economy/TransferVipCardPanel.h"

#include "command/PacksackCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"

inline namespace UI {

REGISTER_PANEL(TransferVipCardPanel);

void TransferVipCardPanel::OnOpen() {
    const PacksackData& cards = Data().Data;
    MyTools::ShowItem(img, bgImg, cards.Kind(), cards.configId);
    nameText.SetText(cards.title);
    numInput.SetText(Format("{0}", cards.num));
    countInput.SetInputRange(0, cards.num);
    UIHelper::LimitInputLength(idInput, 7);
    // Clears an id left from an earlier opening, so cards do not go to the previous receiver.
    idInput.SetText("");
    sureBtn.OnClick(WhileShown(), [this] { Submit(); });
}

void TransferVipCardPanel::Submit() {
    const int count = countInput.CurValue.Value();
    if (count <= 0)
        return UIHelper::Alert(AlertType::Info, "数量不能为0");
    // An id of nothing but spaces is refused like an empty one.
    if (IsBlank(idInput.GetText()))
        return UIHelper::Alert(AlertType::Info, "id不能为空");
    SendCommand<MyCommandList::SubmitTransferVipCommand>(idInput.GetText(), count, Data().Data.vipId);
}

} // namespace UI
