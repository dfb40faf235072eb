#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct ProchPanelData : PanelDataBase {};

// Declared only, so far.
class ProchPanel final : public Panel<ProchPanelData> {
public:
    static constexpr std::string_view Name = "ProchPanel";
};

} // namespace UI
