#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct VipPanelData : PanelDataBase {};

// Declared only, so far.
class VipPanel final : public Panel<VipPanelData> {
public:
    static constexpr std::string_view Name = "VipPanel";
};

} // namespace UI
