/*
 * Shows a skill's heading, its releases per day and a tile for each item it can drop. The heading
 * is filled by SkillHeading, and SkillDropGoods::Fill empties the container before it adds tiles,
 * so a second Init replaces the earlier drops.
 */
#pragma once

#include "items/cultivation/SkillDropGoods.h"
#include "items/cultivation/SkillHeading.h"

inline namespace UI {

/// A skill of the overview, with what it drops.
class SkillDrop final : public Behaviour {
public:
    void Init(const SkillConfig& skill) {
        heading.Init(skill);
        timesText.SetText(Format("每天释放次数:{0}", skill.release));
        SkillDropGoods::Fill(_tiles, content, tileTemplate, skill.skillLevelPropConfigQueryResps);
    }

private:
    SkillHeading& heading = Bind("heading");
    Text timesText = Bind("timesText");
    View content = Bind("content");
    Template tileTemplate = Bind("tileTemplate");
    RowFill _tiles{*this};
};

} // namespace UI
