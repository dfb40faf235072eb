#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct BalanceRecordPanelData : PanelDataBase {
    int CoinType = 0;
};

// Declared only, so far.
class BalanceRecordPanel final : public Panel<BalanceRecordPanelData> {
public:
    static constexpr std::string_view Name = "BalanceRecordPanel";
};

} // namespace UI
