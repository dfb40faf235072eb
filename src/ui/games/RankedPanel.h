#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct RankedPanelData : PanelDataBase {};

// Declared only, so far.
class RankedPanel final : public Panel<RankedPanelData> {
public:
    static constexpr std::string_view Name = "RankedPanel";
};

} // namespace UI
