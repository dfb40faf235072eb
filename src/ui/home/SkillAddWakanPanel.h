#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct SkillAddWakanPanelData : PanelDataBase {};

/// The sheet for topping up spirit power with a pill. It is a layout without behaviour, and nothing opens it.
class SkillAddWakanPanel final : public Panel<SkillAddWakanPanelData> {
public:
    static constexpr std::string_view Name = "SkillAddWakanPanel";
};

} // namespace UI
