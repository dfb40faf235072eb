#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/PunchClockRecords.h"

inline namespace Model {

/// The daily punch-clock pool.
struct PunchClockModel final : ModelBase {
    ObservableValue<std::vector<float>> ClockPriceList; ///< the stakes to choose from
    ObservableValue<ClockInfoData> ClockInfo;
    ObservableValue<ClockRecordPageData> ClockRecordInfo;
    ObservableValue<ClockRecordListData> ClockRecordList;
};

} // namespace Model
