#include "ui/cultivation/SkillInfoPanel.h"

#include "command/SkillCommands.h"
#include "items/cultivation/SkillDrop.h"

inline namespace UI {

REGISTER_PANEL(SkillInfoPanel);

void SkillInfoPanel::OnOpen() {
    auto& skills = GetModel<SkillModel>();
    skills.SkillConfigList.SubscribeWithValue(WhileShown(), [this](const auto& page) {
        MyTools::ClearData(Content);
        for (const SkillConfig& skill : RowsToShow(page.records))
            rowTemplate.Instantiate<SkillDrop>(Content).Init(skill);
    });
    skills.SkillDropList.SubscribeWithValue(WhileShown(), [this](const auto& items) {
        SkillDropGoods::Fill(GoodsContent, goodsTemplate, RowsToShow(items));
    });
    SendCommand<MyCommandList::GetSkillDropListCommand>();
}

} // namespace UI
