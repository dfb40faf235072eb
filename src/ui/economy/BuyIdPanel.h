#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct BuyIdPanelData : PanelDataBase {};

// Declared only, so far.
class BuyIdPanel final : public Panel<BuyIdPanelData> {
public:
    static constexpr std::string_view Name = "BuyIdPanel";
};

} // namespace UI
