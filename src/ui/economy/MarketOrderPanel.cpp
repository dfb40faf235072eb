/*
 * Shows the player's own orders in the market named by the panel data. A status tab turns into a
 * query on the order list, and a cancelled order of either kind refreshes that list.
 */
#include "ui/economy/MarketOrderPanel.h"

inline namespace UI {

REGISTER_PANEL(MarketOrderPanel);

void MarketOrderPanel::OnOpen() {
    RegisterEvent<MyEventList::SubmitCancelWantEvent>(WhileShown(), [this] { _orders.Refresh(); });
    RegisterEvent<MyEventList::SubmitCancelSellEvent>(WhileShown(), [this] { _orders.Refresh(); });
    statusBtns.OnPick(WhileShown(), [this](int tab) { ShowTab(tab); });

    const bool isConsign = Data().MarketType == ConsignMarket;
    titleText.SetText(isConsign ? "寄售订单" : "求购订单");
    buyingBtn.SetText(isConsign ? "寄售中" : "求购中");
    statusBtns.Choose(0);
    ShowTab(0);
}

void MarketOrderPanel::ShowTab(int tab) {
    // Tab 0 sets no status filter; a later tab sends its index less one, so tab 1 sends "0" and
    // tab 3 sends "2".
    _orders.Query(Data().MarketType, {.status = tab == 0 ? "" : std::to_string(tab - 1)});
}

} // namespace UI
