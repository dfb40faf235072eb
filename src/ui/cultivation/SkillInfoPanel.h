#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct SkillInfoPanelData : PanelDataBase {};

/// Every skill with its drops, and all that skills can drop.
class SkillInfoPanel final : public PopUpPanel<SkillInfoPanelData> {
public:
    static constexpr std::string_view Name = "SkillInfoPanel";

private:
    void OnOpen() override;

    Template rowTemplate = Bind("rowTemplate");
    View Content = Bind("Content");
    Template goodsTemplate = Bind("goodsTemplate");
    View GoodsContent = Bind("GoodsContent");
};

} // namespace UI
