#pragma once

#include "command/CommandShapes.h"
#include "event/MarketEvents.h"
#include "model/MarketModel.h"
#include "model/MarketProductData.h"

inline namespace Command {

/// Stores a page of orders in one of the market's four lists.
class OrderPageCommand : public PostCommand<PageData<MarketOrderData>> {
protected:
    using List = ObservableValue<PageData<MarketOrderData>> MarketModel::*;

    OrderPageCommand(std::string path, Json filter, List list);

private:
    void OnSuccess(PageData<MarketOrderData> page) final;

    List _list;
};

namespace MyCommandList {

/// Buy orders. `isMy` "0": the player's, into `MyWantProductRecords`; otherwise the board's, into `WantProductDates`.
struct GetWantProductCommand final : OrderPageCommand {
    GetWantProductCommand(int current, const std::string& isMy, const std::string& type, const std::string& status,
                          int configId);
};

/// Sell orders. `isMy` "0": the player's, into `MySellProductRecords`; otherwise the board's, into `SellProductDates`.
struct GetSellProductCommand final : OrderPageCommand {
    GetSellProductCommand(int current, const std::string& isMy, const std::string& type, const std::string& status,
                          int configId);
};

/// Publishes a sell order for the item of that id and request type.
struct DoConsignCommand final : PostAction<MyEventList::DoConsignEvent> {
    DoConsignCommand(int id, int num, Decimal price, const std::string& type);
};

/// Publishes a buy order for the item of that id and request type.
struct DoWantCommand final : PostAction<MyEventList::DoWantEvent> {
    DoWantCommand(int id, int num, Decimal price, const std::string& type);
};

struct GetMarketWantRecordCommand final : PostInto<&MarketModel::MarketWantRecordInfos> {
    GetMarketWantRecordCommand(int current, std::int64_t wantId);
};

struct GetMarketSellRecordCommand final : PostInto<&MarketModel::MarketSellRecordInfos> {
    GetMarketSellRecordCommand(int current, std::int64_t consignId);
};

struct SubmitCancelSellCommand final : PostAction<MyEventList::SubmitCancelSellEvent> {
    explicit SubmitCancelSellCommand(std::int64_t id);
};

struct SubmitCancelWantCommand final : PostAction<MyEventList::SubmitCancelWantEvent> {
    explicit SubmitCancelWantCommand(std::int64_t id);
};

/// How many the player holds of the item of that id and request type.
struct GetProductNumCommand final : PostInto<&MarketModel::ProductCount> {
    GetProductNumCommand(const std::string& id, const std::string& type, const std::string& saleType);
};

/// Buys from a sell order.
struct DoBuyProductCommand final : PostAction<MyEventList::DoBuyProductEvent> {
    DoBuyProductCommand(std::int64_t id, int num);
};

/// Sells into a buy order.
struct DoSaleProductCommand final : PostAction<MyEventList::DoSaleProductEvent> {
    DoSaleProductCommand(std::int64_t id, int num);
};

/// The items of one request type that can be traded, or all for "".
struct GetSelectProductListCommand final : PostInto<&MarketModel::ProductSelectList> {
    explicit GetSelectProductListCommand(const std::string& type);
};

} // namespace MyCommandList
} // namespace Command
