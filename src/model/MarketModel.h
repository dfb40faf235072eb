#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/MarketRecords.h"
#include "model/PageData.h"

inline namespace Model {

/// The player market. The board's pages and the player's own never overwrite each other.
struct MarketModel final : ModelBase {
    ObservableValue<PageData<WantProductData>> WantProductDates;
    ObservableValue<PageData<WantProductData>> MyWantProductRecords;
    ObservableValue<PageData<SellProductData>> SellProductDates;
    ObservableValue<PageData<SellProductData>> MySellProductRecords;
    ObservableValue<PageData<MarketSellRecord>> MarketSellRecordInfos;
    ObservableValue<PageData<MarketWantRecord>> MarketWantRecordInfos;
    ObservableValue<int> ProductCount; ///< how many the player holds of the item last asked about
    ObservableValue<std::vector<ProductSelectData>> ProductSelectList;
};

} // namespace Model
