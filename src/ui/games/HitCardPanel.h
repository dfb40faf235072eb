#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct HitCardPanelData : PanelDataBase {};

// Declared only, so far.
class HitCardPanel final : public Panel<HitCardPanelData> {
public:
    static constexpr std::string_view Name = "HitCardPanel";
};

} // namespace UI
