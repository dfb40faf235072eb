#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct KnapsackPanelData : PanelDataBase {};

// Declared only, so far.
class KnapsackPanel final : public Panel<KnapsackPanelData> {
public:
    static constexpr std::string_view Name = "KnapsackPanel";
};

} // namespace UI
