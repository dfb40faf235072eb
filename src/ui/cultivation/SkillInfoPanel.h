#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"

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
    RowFill _rows{*this};
    RowFill _goods{*this};
    View GoodsContent = Bind("GoodsContent");
};

} // namespace UI
