/*
 * Ties the market commands to their server paths: browsing orders, publishing and cancelling them,
 * trading against them and looking up items. The two order queries share one filter and one base
 * class, which puts the page into the list chosen at construction. Trades and cancellations store
 * nothing; they send an event on success, and the lists stay as they are until queried again.
 */
#include "command/MarketCommands.h"

inline namespace Command {
namespace {

// The `isMy` value for the player's own orders. Only this exact text selects the player's lists;
// "1" or "" leads to the board's.
constexpr std::string_view Mine = "0";

// Builds the same body for buy and sell orders, so that both queries filter alike. The page size
// is fixed at 10.
Json OrderFilter(int current, const std::string& isMy, const std::string& type, const std::string& status,
                 int configId) {
    return {{"current", current}, {"isMy", isMy},         {"type", type},
            {"status", status},   {"configId", configId}, {"size", ShortPageSize}};
}

} // namespace

// `list` names a member of `MarketModel`, not an object, so the model itself is looked up only
// when the page arrives.
OrderPageCommand::OrderPageCommand(std::string path, Json filter, List list)
    : PostCommand(std::move(path), std::move(filter)), _list(list) {}

void OrderPageCommand::OnSuccess(PageData<MarketOrderData> page) {
    (GetModel<MarketModel>().*_list).Set(std::move(page));
}

namespace MyCommandList {

// The same `isMy` goes to the server and picks the list, so the player's orders cannot land in the
// board's list.
GetWantProductCommand::GetWantProductCommand(int current, const std::string& isMy, const std::string& type,
                                             const std::string& status, int configId)
    : OrderPageCommand("/mark/getWantPageList", OrderFilter(current, isMy, type, status, configId),
                       isMy == Mine ? &MarketModel::MyWantProductRecords : &MarketModel::WantProductDates) {}

GetSellProductCommand::GetSellProductCommand(int current, const std::string& isMy, const std::string& type,
                                             const std::string& status, int configId)
    : OrderPageCommand("/mark/getConsignPageList", OrderFilter(current, isMy, type, status, configId),
                       isMy == Mine ? &MarketModel::MySellProductRecords : &MarketModel::SellProductDates) {}

DoConsignCommand::DoConsignCommand(int id, int num, Decimal price, const std::string& type)
    : PostAction("/mark/consign", {{"id", id}, {"num", num}, {"price", price}, {"type", type}}) {}

DoWantCommand::DoWantCommand(int id, int num, Decimal price, const std::string& type)
    : PostAction("/mark/want", {{"id", id}, {"num", num}, {"price", price}, {"type", type}}) {}

// Pages the trades of a single order, so the order's id takes the place of the filter fields.
GetMarketWantRecordCommand::GetMarketWantRecordCommand(int current, std::int64_t wantId)
    : PostInto("/mark/getWantInfoPageList", {{"current", current}, {"wantId", wantId}, {"size", ShortPageSize}}) {}

GetMarketSellRecordCommand::GetMarketSellRecordCommand(int current, std::int64_t consignId)
    : PostInto("/mark/getConsignInfoPageList",
               {{"current", current}, {"consignId", consignId}, {"size", ShortPageSize}}) {}

SubmitCancelSellCommand::SubmitCancelSellCommand(std::int64_t id) : PostAction("/mark/cancelConsign", {{"id", id}}) {}

SubmitCancelWantCommand::SubmitCancelWantCommand(std::int64_t id) : PostAction("/mark/cancelWant", {{"id", id}}) {}

GetProductNumCommand::GetProductNumCommand(const std::string& id, const std::string& type, const std::string& saleType)
    : PostInto("/mark/memberWantRemaining", {{"id", id}, {"type", type}, {"saleType", saleType}}) {}

// Here `id` is that of an order, hence 64 bits wide, whereas publishing takes the item's `int` id.
DoBuyProductCommand::DoBuyProductCommand(std::int64_t id, int num)
    : PostAction("/mark/buyConsign", {{"id", id}, {"num", num}}) {}

DoSaleProductCommand::DoSaleProductCommand(std::int64_t id, int num)
    : PostAction("/mark/saleWant", {{"id", id}, {"num", num}}) {}

GetSelectProductListCommand::GetSelectProductListCommand(const std::string& type)
    : PostInto("/mark/selectIndex", {{"type", type}}) {}

} // namespace MyCommandList
} // namespace Command
