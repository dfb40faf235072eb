#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct RefiningDanPanelData : PanelDataBase {};

// Declared only, so far.
class RefiningDanPanel final : public Panel<RefiningDanPanelData> {
public:
    static constexpr std::string_view Name = "RefiningDanPanel";
};

} // namespace UI
