#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct NavigationPanelData : PanelDataBase {};

// Declared only, so far.
class NavigationPanel final : public Panel<NavigationPanelData> {
public:
    static constexpr std::string_view Name = "NavigationPanel";
};

} // namespace UI
