/*
 * Shows one skill with its cost and drops, and sends the request to learn, upgrade or switch it.
 * The buttons work on the record passed at opening and close the panel without waiting for an
 * answer.
 */
#include "ui/cultivation/SkillPanel.h"

#include "command/SkillCommands.h"
#include "core/widgets/PagedList.h"
#include "items/cultivation/SkillDropGoods.h"
#include "model/UserInfoModel.h"

inline namespace UI {

REGISTER_PANEL(SkillPanel);

void SkillPanel::OnOpen() {
    learnBtn.OnClick(WhileShown(), [this] {
        SendCommand<MyCommandList::DoActiveOrUpSkillCommand>(Data().PanelData.id);
        ShrinkAndClose();
    });
    openBtn.OnClick(WhileShown(), [this] {
        SendCommand<MyCommandList::DoChangeSkillStatusCommand>(Data().PanelData.id);
        ShrinkAndClose();
    });
    Fill(Data().PanelData);
}

void SkillPanel::Fill(const SkillConfig& skill) {
    heading.Init(skill);
    coinImg.SetSprite(MyTools::GetMaterialImage(skill.CostKind(), 1));
    stoneNumText.SetText(Format("{0}", skill.nextLevel));
    // The same button and command serve both cases, so only the caption changes.
    learnBtn.SetText(skill.IsLearnt() ? "升级" : "学习");
    openBtn.SetText(skill.IsSwitchedOff() ? "开启" : "关闭");
    SkillDropGoods::Fill(_drops, Content, skillDrop, skill.skillLevelPropConfigQueryResps);

    const bool isLocked = GetModel<UserInfoModel>().UserInfoDate->gameLevel < skill.gameLevel;
    openBtn.SetActive(skill.IsLearnt());
    // Exactly one of these three shows, with the maximum level taking precedence. A player at
    // level 5 sees unlockBtn for a skill that needs 8, and learnBtn from 8 on.
    maxLevelBtn.SetActive(skill.IsAtMaxLevel());
    unlockBtn.SetActive(!skill.IsAtMaxLevel() && isLocked);
    learnBtn.SetActive(!skill.IsAtMaxLevel() && !isLocked);
}

} // namespace UI
