/*
 * Fills a slot of the skill bar and derives from the record whether the skill is sealed, not
 * learnt, cooling or ready. Init can run again on the same slot, so it stops the earlier picture
 * load and cooldown before it starts new ones.
 */
#include "items/home/Skill.h"

#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "ui/cultivation/SkillPanel.h"

inline namespace UI {

void Skill::Init(const SkillConfig& data) {
    // An earlier load that finishes late could otherwise put the old picture over the new one.
    _load.Stop();
    _load = Clock::Start(WhileAlive(), MyTools::LoadRemoteSprite(data.picUrl, skillImg));
    skillLevText.SetText(Format("Lv.{0}", data.memberLevel));
    timeText.SetText(Format("{0}", data.release));
    actionBtn.SetClick([data] { PanelService::Open<SkillPanel>(PanelLayer::PopUI, {.PanelData = data}); });

    // A learnt skill with a release of 0 is sealed, as is one that is switched off. A skill that
    // is not learnt is neither sealed nor usable, and gets the other text below.
    const bool isSealed = data.IsLearnt() && (data.release < 1 || data.IsSwitchedOff());
    const bool isUsable = data.IsLearnt() && !isSealed;
    skillMaskChildImg.SetActive(isSealed);
    skillMaskText.SetActive(!isUsable);
    skillMaskText.SetText(isSealed ? "封" : "未学习");
    _cooling.Stop();
    // A ready skill starts with an empty mask. A cooldown then fills it again and drains it
    // evenly, so it is half full when half of coolingTimes has passed.
    skillMaskImg.SetFill(isUsable ? 0 : 1);
    if (isUsable && data.IsCooling() && data.coolingTimes > 0)
        EnterCoolingTime(data.coolingTimes);
}

void Skill::EnterCoolingTime(int coolingTime) {
    skillMaskImg.SetFill(1);
    _cooling = Play(Tween::Fill(skillMaskImg, 0, coolingTime, Ease::Linear));
}

void Skill::PlaySkillStartAnim() {
    jineng.SetActive(true);
    jineng.PlayOnce("1_jineng");
}

} // namespace UI
