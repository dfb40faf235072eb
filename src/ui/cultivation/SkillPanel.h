#pragma once

#include "engine/panel/PanelBase.h"
#include "model/SkillRecords.h"

inline namespace UI {

struct SkillPanelData : PanelDataBase {
    SkillConfig PanelData;
};

// Declared only, so far.
class SkillPanel final : public Panel<SkillPanelData> {
public:
    static constexpr std::string_view Name = "SkillPanel";
};

} // namespace UI
