/*
 * Shows the skills as rows and the goods they can drop as a second list, each redrawn when its own
 * model value changes.
 */
#include "ui/cultivation/SkillInfoPanel.h"

#include "command/SkillCommands.h"
#include "items/cultivation/SkillDrop.h"

inline namespace UI {

REGISTER_PANEL(SkillInfoPanel);

void SkillInfoPanel::OnOpen() {
    auto& skills = GetModel<SkillModel>();
    skills.SkillConfigList.SubscribeWithValue(WhileShown(), [this](const auto& page) {
        MyTools::ClearData(Content);
        _rows.Start(page.records,
                    [this](const SkillConfig& skill) { rowTemplate.Instantiate<SkillDrop>(Content).Init(skill); });
    });
    skills.SkillDropList.SubscribeWithValue(
        WhileShown(), [this](const auto& items) { SkillDropGoods::Fill(_goods, GoodsContent, goodsTemplate, items); });
    // Only the drop list is asked for; the rows use whatever SkillConfigList holds or later
    // receives.
    SendCommand<MyCommandList::GetSkillDropListCommand>();
}

} // namespace UI
