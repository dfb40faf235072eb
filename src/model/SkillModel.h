#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/PageData.h"
#include "model/SkillRecords.h"

inline namespace Model {

/// The player's skills.
struct SkillModel final : ModelBase {
    ObservableValue<PageData<SkillConfig>> SkillConfigList;
    ObservableValue<std::vector<SkillLevelPropConfig>> SkillDropList;
};

} // namespace Model
