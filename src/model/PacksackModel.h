#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/PacksackRecords.h"
#include "model/PageData.h"

inline namespace Model {

/// The backpack.
struct PacksackModel final : ModelBase {
    ObservableValue<PageData<PacksackData>> PacksackDataList;
    ObservableValue<PageData<PacksackChangeRecord>> PacksackChangeRecords;
};

} // namespace Model
