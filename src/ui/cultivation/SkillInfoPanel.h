#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct SkillInfoPanelData : PanelDataBase {};

// Declared only, so far.
class SkillInfoPanel final : public Panel<SkillInfoPanelData> {
public:
    static constexpr std::string_view Name = "SkillInfoPanel";
};

} // namespace UI
