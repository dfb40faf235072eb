#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct PrizePanelData : PanelDataBase {};

// Declared only, so far.
class PrizePanel final : public Panel<PrizePanelData> {
public:
    static constexpr std::string_view Name = "PrizePanel";
};

} // namespace UI
