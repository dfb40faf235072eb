#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct UnionPanelData : PanelDataBase {};

// Declared only, so far.
class UnionPanel final : public Panel<UnionPanelData> {
public:
    static constexpr std::string_view Name = "UnionPanel";
};

} // namespace UI
