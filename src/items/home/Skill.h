#pragma once

#include "core/widgets/ButtonPro.h"
#include "model/SkillRecords.h"

inline namespace UI {

/// A slot of the skill bar. Its mask is full while the skill cannot be used, and empties as it cools down.
class Skill final : public Behaviour {
public:
    void Init(const SkillConfig& data);
    void PlaySkillStartAnim();

private:
    void EnterCoolingTime(int coolingTime);

    Image skillImg = Bind("skillImg");
    Image skillMaskImg = Bind("skillMaskImg");
    Image skillMaskChildImg = Bind("skillMaskChildImg");
    Text timeText = Bind("timeText");
    Text skillLevText = Bind("skillLevText");
    Text skillMaskText = Bind("skillMaskText");
    ButtonPro& actionBtn = Bind("actionBtn");
    Skeleton jineng = Bind("jineng");
    Job _load;
    Job _cooling;
};

} // namespace UI
