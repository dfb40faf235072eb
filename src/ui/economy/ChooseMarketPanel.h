#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct ChooseMarketPanelData : PanelDataBase {};

// Declared only, so far.
class ChooseMarketPanel final : public Panel<ChooseMarketPanelData> {
public:
    static constexpr std::string_view Name = "ChooseMarketPanel";
};

} // namespace UI
