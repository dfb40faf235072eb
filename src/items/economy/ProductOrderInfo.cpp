/*
 * Fills the row of one of the player's own orders. The order's status picks the state picture and
 * the visible buttons, while isSell picks the picture of an open order and the command that
 * cancels it.
 */
#include "items/economy/ProductOrderInfo.h"

#include "command/MarketCommands.h"
#include "core/UIManager.h"
#include "ui/economy/MarketRecordPanel.h"

inline namespace UI {

void ProductOrderInfo::Init(const MarketProductData& order) {
    _summary.Show(order, order.count);
    timeText.SetText(order.createTime);
    if (order.IsOpen())
        recordImg.SetSprite(order.isSell ? "Image/market/selling" : "Image/market/wanting");
    else if (order.IsCompleted())
        recordImg.SetSprite("Image/market/done");
    else if (order.IsCancelled())
        recordImg.SetSprite("Image/market/cancel");

    // A completed order loses this button but keeps the record button, and a cancelled order loses
    // both. An order in any other status can still be cancelled.
    cancelBtn.SetActive(!order.IsCompleted() && !order.IsCancelled());
    cancelBtn.SetClick([order] {
        if (order.isSell)
            SendCommand<MyCommandList::SubmitCancelSellCommand>(order.id);
        else
            SendCommand<MyCommandList::SubmitCancelWantCommand>(order.id);
    });
    recordBtn.SetActive(!order.IsCancelled());
    recordBtn.SetClick([order] { PanelService::Open<MarketRecordPanel>(PanelLayer::PopUI, {.ProductData = order}); });
}

} // namespace UI
