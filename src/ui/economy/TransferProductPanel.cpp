/*
 * Sells part of a stack of fruits or eggs. The unit price is picked when the panel opens, the
 * proceeds follow the count input, and Submit sends the count with the stack's type.
 */
#include "ui/economy/TransferProductPanel.h"

#include "command/PacksackCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"

inline namespace UI {

REGISTER_PANEL(TransferProductPanel);

void TransferProductPanel::OnOpen() {
    const PacksackData& stack = Data().Data;
    // The record holds a price for each kind; a stack that is not fruit is priced as eggs.
    const Decimal price = stack.IsFruit() ? stack.fruit : stack.eggs;
    MyTools::ShowItem(img, bgImg, stack.Kind(), stack.configId);
    nameText.SetText(Format("{0}×{1}", stack.title, stack.num));
    numText.SetText(Format("{0}", stack.num));
    priceText.SetText(Format("{0}", price));
    getText.SetText("0");
    countInput.SetInputRange(0, stack.num);
    // The price is copied into the callback, which outlives this method: 3 pieces at 0.5 show 1.5.
    countInput.CurValue.Subscribe(WhileShown(),
                                  [this, price](int count) { getText.SetText(Format("{0}", count * price)); });
    sureBtn.OnClick(WhileShown(), [this] { Submit(); });
}

void TransferProductPanel::Submit() {
    const int count = countInput.CurValue.Value();
    if (count <= 0)
        return UIHelper::Alert(AlertType::Info, "数量不能为0");
    SendCommand<MyCommandList::SubmitSalePropCommand>(count, Data().Data.elseType);
}

} // namespace UI
