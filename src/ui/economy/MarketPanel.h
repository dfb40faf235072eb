#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct MarketPanelData : PanelDataBase {
    int MarketType = 0;
};

// Declared only, so far.
class MarketPanel final : public Panel<MarketPanelData> {
public:
    static constexpr std::string_view Name = "MarketPanel";
};

} // namespace UI
