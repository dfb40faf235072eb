/*
 * Lets the player trade against one market order, with a live preview of the total. The order's
 * isSell picks the direction: for a sell order the limit is known at once, while for a buy order
 * the amount held has to be asked for and arrives through ProductCount. Submit sends the matching
 * command and closes without waiting for the answer.
 */
#include "ui/economy/BuyProductPanel.h"

#include "command/MarketCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "model/ConfigModel.h"
#include "model/UserInfoModel.h"

inline namespace UI {

REGISTER_PANEL(BuyProductPanel);

void BuyProductPanel::OnOpen() {
    auto& heldCount = GetModel<MarketModel>().ProductCount;
    heldCount.Set(0); // an answer may have come after the last pop-up was closed
    if (!Data().ProductData.isSell) {
        heldCount.Subscribe(WhileShown(), [this](int held) {
            // Both sides bound a sale: with 30 held and 20 still wanted the limit is 20, with 5
            // held it is 5.
            countInput.SetInputRange(0, std::min(held, Data().ProductData.remaining));
        });
    }
    countInput.CurValue.SubscribeWithValue(WhileShown(), [this](int count) { ShowPreview(count); });
    // Eight digits make at most 99999999, which an int can hold.
    UIHelper::LimitInputLength(countInput.Bind("input"), 8);
    sureBtn.OnClick(WhileShown(), [this] { Submit(); });
    // Comes last, so that the subscription is in place before the held amount is asked for.
    Init(Data().ProductData);
}

void BuyProductPanel::OnClose() {
    GetModel<MarketModel>().ProductCount.Set(0);
}

void BuyProductPanel::Init(const MarketProductData& order) {
    const std::string verb = order.isSell ? "购买" : "出售";
    titleText.SetText(verb);
    priceText.SetText(verb + "单价");
    totalPriceText.SetText(verb + "总价");
    residueText.SetText(order.isSell ? "当前剩余" : "预计可获得");
    priceNumText.SetText(Format("{0}", order.price));
    productNameText.SetText(order.name);
    MyTools::ShowItem(productImg, productBgImg, order.Kind(), order.configId);
    if (order.isSell)
        countInput.SetInputRange(0, order.remaining);
    else
        SendCommand<MyCommandList::GetProductNumCommand>(std::to_string(order.configId), order.requestType, "");
}

void BuyProductPanel::ShowPreview(int count) {
    const MarketProductData& order = Data().ProductData;
    totalPriceNumText.SetText(Format("{0}", order.price * count));
    // A purchase shows the stones now held, whatever the count; a sale shows the proceeds after
    // the fee.
    const Decimal residue = order.isSell
                                ? GetModel<UserInfoModel>().UserInfoDate->gemstone
                                : ProceedsAfterFee(order.price, count, GetModel<ConfigModel>().BuyFeeConfig.Value());
    residueNumText.SetText(Format("{0}", residue));
}

void BuyProductPanel::Submit() {
    const MarketProductData& order = Data().ProductData;
    const int count = countInput.CurValue.Value();
    // Zero lies within the input's range, so it has to be caught here.
    if (count == 0)
        return UIHelper::Alert(AlertType::Info, "数量不能为0");
    if (order.isSell)
        SendCommand<MyCommandList::DoBuyProductCommand>(order.id, count);
    else
        SendCommand<MyCommandList::DoSaleProductCommand>(order.id, count);
    ShrinkAndClose();
}

} // namespace UI
