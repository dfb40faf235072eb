#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"
#include "items/cultivation/SkillHeading.h"

inline namespace UI {

struct SkillPanelData : PanelDataBase {
    SkillConfig PanelData;
};

/// One skill, to learn, upgrade or switch. It closes as it asks; the home screen takes the answer.
class SkillPanel final : public PopUpPanel<SkillPanelData> {
public:
    static constexpr std::string_view Name = "SkillPanel";

private:
    void OnOpen() override;
    void Fill(const SkillConfig& skill);

    SkillHeading& heading = Bind("heading");
    Template skillDrop = Bind("skillDrop");
    View Content = Bind("Content");
    RowFill _drops{*this};
    Image coinImg = Bind("coinImg");
    Text stoneNumText = Bind("stoneNumText");
    ButtonPro& openBtn = Bind("openBtn");
    ButtonPro& learnBtn = Bind("learnBtn");
    View unlockBtn = Bind("unlockBtn");
    View maxLevelBtn = Bind("maxLevelBtn");
};

} // namespace UI
