#pragma once

#include <string>

inline namespace MyEvent {
namespace MyEventList {

struct DoConsignEvent {};
struct DoWantEvent {};
struct DoBuyProductEvent {};
struct DoSaleProductEvent {};
struct SubmitCancelSellEvent {};
struct SubmitCancelWantEvent {};

/// On the `EventBus`: the player picked an item of the catalogue.
struct ChooseProduct {
    bool IsMain = false; ///< for the market board, not for publishing
    int Type = 0;        ///< the item's request type
    int ID = 0;
    std::string Title;
};

} // namespace MyEventList
} // namespace MyEvent
