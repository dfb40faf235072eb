/*
 * Runs the market board. Market tabs, product tabs and a product picked in the chooser all end in
 * ShowProducts, which turns them into one query on the order list. The current market is shared
 * state: Init stores it, and the queries and the panels opened from here read it. Results of
 * trading and publishing come back as events, which raise a message and fetch the user's data
 * again.
 */
#include "ui/economy/MarketPanel.h"

#include "command/PlayerCommands.h"
#include "core/tools/UIHelper.h"
#include "model/AnimNames.h"
#include "ui/economy/ChooseProductPanel.h"
#include "ui/economy/MarketOrderPanel.h"
#include "ui/economy/PublishProductPanel.h"

inline namespace UI {
namespace {

// Lies outside the tab indexes, since 0 is already the first product tab.
constexpr int AnyProductType = -1;

} // namespace

REGISTER_PANEL(MarketPanel);

void MarketPanel::OnOpen() {
    AddButtonHandlers();
    AddResultHandlers();
    Init(Data().MarketType);
    jiaoyi.Loop(jiaoyiAnimName::jiaoyi);
}

void MarketPanel::AddButtonHandlers() {
    _marketTypeBtns.OnPick(WhileShown(), [this](int marketType) { Init(marketType); });
    _productTypeBtns.OnPick(WhileShown(), [this](int productType) { ShowProducts(productType, 0, ""); });
    allBtn.OnClick(WhileShown(), [this] { ShowAll(); });
    chooseBtn.OnClick(WhileShown(), [] { PanelService::Open<ChooseProductPanel>(PanelLayer::PopUI); });
    publishBtn.OnClick(WhileShown(), [this] {
        PanelService::Open<PublishProductPanel>(PanelLayer::PopUI, {.MarketType = _curMarketType});
    });
    orderBtn.OnClick(WhileShown(), [this] {
        PanelService::Open<MarketOrderPanel>(PanelLayer::PopUI, {.MarketType = _curMarketType});
    });
}

void MarketPanel::AddResultHandlers() {
    // A trade changes the orders on the board as well as the balance, so both are fetched again.
    const auto onTraded = [this](std::string_view message) {
        UIHelper::Alert(AlertType::Success, message);
        _orders.Query(_curMarketType, {});
        SendCommand<MyCommandList::GetUserInfoCommand>();
    };
    // The board lists other players' orders, so publishing one's own needs no new query, just
    // fresh user data.
    const auto onPublished = [](std::string_view message) {
        UIHelper::Alert(AlertType::Success, message);
        SendCommand<MyCommandList::GetUserInfoCommand>();
    };
    // The local lambdas are captured by copy because the handlers run after this method has
    // returned; captured by reference they would dangle.
    RegisterEvent<MyEventList::DoBuyProductEvent>(WhileShown(), [=] { onTraded("购买成功"); });
    RegisterEvent<MyEventList::DoSaleProductEvent>(WhileShown(), [=] { onTraded("出售成功"); });
    RegisterEvent<MyEventList::DoWantEvent>(WhileShown(), [=] { onPublished("发布求购成功"); });
    RegisterEvent<MyEventList::DoConsignEvent>(WhileShown(), [=] { onPublished("发布寄售成功"); });
    EventBus::Register<MyEventList::ChooseProduct>(WhileShown(), [this](const MyEventList::ChooseProduct& pick) {
        // PublishProductPanel listens to the same event and takes the picks without this mark, so
        // a pick made there leaves the board's filter alone.
        if (pick.IsMain)
            ShowProducts(pick.Type, pick.ID, pick.Title);
    });
}

void MarketPanel::Init(int marketType) {
    // Must come before ShowAll, whose query reads the stored market.
    _curMarketType = marketType;
    // Init is itself the pick handler of these tabs, so it relies on Choose marking a tab without
    // reporting a pick; otherwise the two would call each other endlessly.
    _marketTypeBtns.Choose(marketType);
    publishBtn.SetText(marketType == ConsignMarket ? "发布寄售" : "发布求购");
    orderBtn.SetText(marketType == ConsignMarket ? "寄售订单" : "求购订单");
    ShowAll();
}

void MarketPanel::ShowAll() {
    // Unmarks the product tab, as the query that follows is for no single type.
    _productTypeBtns.Reset();
    ShowProducts(AnyProductType, 0, "");
}

void MarketPanel::ShowProducts(int productType, int productId, std::string_view title) {
    chooseText.SetText(title);
    // AnyProductType becomes an empty type, while tab 2 is sent as "2". An id of 0 goes with the
    // queries that name no single product.
    _orders.Query(_curMarketType,
                  {.type = productType == AnyProductType ? "" : std::to_string(productType), .configId = productId});
}

} // namespace UI
