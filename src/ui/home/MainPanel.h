#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct MainPanelData : PanelDataBase {};

// Declared only, so far.
class MainPanel final : public Panel<MainPanelData> {
public:
    static constexpr std::string_view Name = "MainPanel";
};

} // namespace UI
