#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct dealPanelData : PanelDataBase {
    int idNum = 0;
};

// Declared only, so far.
class dealPanel final : public Panel<dealPanelData> {
public:
    static constexpr std::string_view Name = "dealPanel";
};

} // namespace UI
