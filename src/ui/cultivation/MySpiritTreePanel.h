#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct MySpiritTreePanelData : PanelDataBase {};

// Declared only, so far.
class MySpiritTreePanel final : public Panel<MySpiritTreePanelData> {
public:
    static constexpr std::string_view Name = "MySpiritTreePanel";
};

} // namespace UI
