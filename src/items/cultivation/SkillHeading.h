/*
 * Fills the heading of a skill: the texts at once, the two pictures through remote loads that run
 * as tasks on this behaviour and may finish later.
 */
#pragma once

#include "core/tools/MyTools.h"
#include "model/SkillRecords.h"

inline namespace UI {

/// A skill's pictures, name, level and use of spirit power.
class SkillHeading final : public Behaviour {
public:
    void Init(const SkillConfig& skill) {
        nameText.SetText(skill.title);
        levelText.SetText(Format("Lv.{0}", skill.memberLevel));
        expendText.SetText(Format("{0}", skill.memberSpiPower));
        StartTask(MyTools::LoadRemoteSprite(skill.picUrl, skillImg));
        // Here property holds the address of a picture, and goes to the same loader as picUrl.
        StartTask(MyTools::LoadRemoteSprite(skill.property, propertyImg));
    }

private:
    Image skillImg = Bind("skillImg");
    Image propertyImg = Bind("propertyImg");
    Text nameText = Bind("nameText");
    Text levelText = Bind("levelText");
    Text expendText = Bind("expendText");
};

} // namespace UI
