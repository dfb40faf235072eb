/*
 * Shows one order and the trades made against it. The heading and summary come straight from the
 * order in the panel data, while the trades are requested page by page and reach the list through
 * the market model.
 */
#include "ui/economy/MarketRecordPanel.h"

#include "command/MarketCommands.h"
#include "items/economy/ProductRecordInfo.h"

inline namespace UI {

REGISTER_PANEL(MarketRecordPanel);

void MarketRecordPanel::OnOpen() {
    const MarketProductData& order = Data().ProductData;
    titleText.SetText(Format("{0}订单详情", order.SideName()));
    recordText.SetText(Format("{0}记录", order.SideName()));
    timeText.SetText(order.createTime);
    _summary.Show(order, order.count);

    const auto fill = [this](const auto& page) { _list.Fill<ProductRecordInfo>(page); };
    // Sell and want orders have separate records in the model and separate commands; the
    // subscription and the command in a branch must belong to the same side, or the list would
    // wait for an answer that goes elsewhere.
    if (order.isSell) {
        GetModel<MarketModel>().MarketSellRecordInfos.Subscribe(WhileShown(), fill);
        _list.Query([id = order.id](int page) { SendCommand<MyCommandList::GetMarketSellRecordCommand>(page, id); });
    } else {
        GetModel<MarketModel>().MarketWantRecordInfos.Subscribe(WhileShown(), fill);
        _list.Query([id = order.id](int page) { SendCommand<MyCommandList::GetMarketWantRecordCommand>(page, id); });
    }
}

} // namespace UI
