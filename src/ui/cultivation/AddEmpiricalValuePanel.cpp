/*
 * Drives one panel with three forms, for level, strength and spirit power, chosen by the type text
 * in the panel data. OnOpen subscribes to the level info, wires the buttons and then requests
 * fresh data. Each change of that info runs Fill, which draws the chosen form and the parts common
 * to all. A successful upgrade or free claim arrives as an event, gives feedback and requests the
 * data again, so the figures on screen come from the model and are not counted up locally.
 */
#include "ui/cultivation/AddEmpiricalValuePanel.h"

#include "command/PlayerCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "engine/audio/AudioPlayer.h"
#include "model/AnimNames.h"
#include "model/ItemKind.h"

inline namespace UI {

REGISTER_PANEL(AddEmpiricalValuePanel);

namespace {

// These values match the "0", "1" and "2" of the panel data and are also the type sent with the
// commands, so their order must not change.
enum Aspect : int { Level, Strength, SpiritPower };
enum BarFill : int { Blue = 1, Red, Jade };
// Pill ids start at 1 and do not line up with Aspect: strength is aspect 1 but pill 2.
enum PillId : int { BreakthroughPill = 1, StrengthPill, SpiritPowerPill };

void RefreshPlayer() {
    SendCommand<MyCommandList::GetUserLevInfoCommand>();
    SendCommand<MyCommandList::GetUserInfoCommand>();
}

void OnClaimed(const MyEventList::FreeGetMoneyEvent& event) {
    if (event.type == Level)
        UIHelper::Alert(AlertType::Info, "金币领取成功");
    else if (event.type == Strength)
        UIHelper::Alert(AlertType::Info, "体力值恢复成功");
    else if (event.type == SpiritPower)
        UIHelper::Alert(AlertType::Info, "灵力值恢复成功");
    // Runs for an unknown type as well, which merely gets no toast.
    RefreshPlayer();
}

} // namespace

void AddEmpiricalValuePanel::OnOpen() {
    GetModel<UserInfoModel>().UserLevelInfo.Subscribe(WhileShown(), [this](const auto& info) { Fill(info); });
    RegisterEvent<MyEventList::UpgradeEvent>(WhileShown(),
                                             [this](const MyEventList::UpgradeEvent& event) { OnUpgraded(event); });
    RegisterEvent<MyEventList::FreeGetMoneyEvent>(WhileShown(), OnClaimed);

    // For the buttons, a type that does not parse as a number counts as Level.
    const int type = ParseInt(Data().type).value_or(Level);
    // `type` is fixed for this opening, but `_isNeed` is read through `this` at the moment of the
    // click, because each ShowLevel may change it. A copy taken here would miss the later value.
    exeBtn.OnClick(WhileShown(), [this, type] { SendCommand<MyCommandList::UpgradeCommand>(type, _isNeed); });
    joinBtn.OnClick(WhileShown(), [type] { SendCommand<MyCommandList::UpgradeCommand>(type, false); });
    advertisingBtn.OnClick(WhileShown(), [type] { SendCommand<MyCommandList::FreeGetMoneyCommand>(type); });
    // Sent after the subscription and the handlers are in place, so that the answer finds its
    // listeners.
    SendCommand<MyCommandList::GetUserLevInfoCommand>();
}

void AddEmpiricalValuePanel::OnUpgraded(const MyEventList::UpgradeEvent& event) {
    AudioPlayer::PlaySound("升级效果");
    if (event.type == Level) {
        UIHelper::Alert(AlertType::Info, event.isNeed ? "升阶成功" : "升级成功");
        shengji.SetActive(true);
        // The event's own flag picks the skin, not `_isNeed`, which a refresh may already have
        // moved on to the next step.
        shengji.SetSkin(event.isNeed ? "2_shengjie" : "1_shengji");
        shengji.PlayOnce(shengjiAnimName::shengji);
    } else if (event.type == Strength) {
        UIHelper::Alert(AlertType::Info, "体力值增加成功");
    } else if (event.type == SpiritPower) {
        UIHelper::Alert(AlertType::Info, "灵力值增加成功");
    }
    RefreshPlayer();
}

void AddEmpiricalValuePanel::Fill(const UserLevelInfo& info) {
    if (Data().type == "0")
        ShowLevel(info);
    else if (Data().type == "1")
        ShowStrength(info);
    else if (Data().type == "2")
        ShowSpiritPower(info);
    Property.GetView().SetActive(true);
    Property.PlayJindutiaoAnim();
    ShowGrade(info);
}

void AddEmpiricalValuePanel::ShowLevel(const UserLevelInfo& info) {
    const bool isAtMaxLevel = info.gameLevel >= UserLevelInfo::MaxLevel;
    bgText.SetText("角色升级");
    Property.SetFill(Jade);
    Property.SetData("经   验:", info.gameExp, info.gameNextExp);
    // Follows the ordinary SetData so that the form for the top level has the last word.
    if (isAtMaxLevel)
        Property.SetData(true, 1);
    joinBtn.SetActive(false);
    // The upgrade button and the top-level picture exclude each other: exactly one of them is
    // active.
    exeBtn.SetActive(!isAtMaxLevel);
    maxLevelImg.SetActive(isAtMaxLevel);

    // Set before the lines below, which all depend on it: a due breakthrough shows the pill, the
    // `barrier` figure and "突破", and any other step shows copper coins, the `beans` figure and
    // "升级". The button's click handler reads it too.
    _isNeed = info.IsBreakthroughDue();
    exeCoinImg.SetSprite(_isNeed ? MyTools::GetMaterialImage(ItemKind::Pill, BreakthroughPill)
                                 : MyTools::GetMaterialImage(ItemKind::CopperCoins, 1));
    coinNumText.SetText(_isNeed ? Format("{0}", info.barrier) : Format("{0}", info.beans));
    exeBtn.SetText(_isNeed ? "突破" : "升级");
    ShowFreeClaim("免费领铜币", "领10000点", info.expPoster, info.expPosterMax);
}

void AddEmpiricalValuePanel::ShowStrength(const UserLevelInfo& info) {
    bgText.SetText("增加体力值");
    Property.SetFill(Red);
    Property.SetData("体力值:", info.strength, info.strengthMax);
    hintText.SetActive(true);
    ShowPill(StrengthPill, info.strengthEffect);
    ShowFreeClaim("免费领体力", "领50点", info.strengthPoster, info.strengthPosterMax);
}

void AddEmpiricalValuePanel::ShowSpiritPower(const UserLevelInfo& info) {
    bgText.SetText("增加灵力值");
    Property.SetFill(Blue);
    Property.SetData(UI::Property::SpiritPowerTitle, info.spiPower, info.spiPowerMax);
    ShowPill(SpiritPowerPill, info.spiPowerEffect);
    ShowFreeClaim("免费领灵力", "领5点", info.spiPowerPoster, info.spiPowerPosterMax);
}

// The counterpart of the button set-up in ShowLevel: it turns off the upgrade button and the
// top-level picture and offers joinBtn instead. The number shown is the pill's effect, not a
// price.
void AddEmpiricalValuePanel::ShowPill(int pillId, int effect) {
    exeBtn.SetActive(false);
    maxLevelImg.SetActive(false);
    joinBtn.SetActive(true);
    coinImg.SetSprite(MyTools::GetMaterialImage(ItemKind::Pill, pillId));
    numText.SetText(Format("{0}", effect));
}

void AddEmpiricalValuePanel::ShowFreeClaim(std::string_view title, std::string_view amount, int claimsLeft,
                                           int claimsPerDay) {
    freeGetText.SetText(title);
    getText.SetText(amount);
    // With 3 of 5 claims left this reads "3/5" and the button works. At 0 it reads "0/5" and the
    // button is disabled.
    residueText.SetText(Format("{0}/{1}", claimsLeft, claimsPerDay));
    // The server counts the claims that are left today.
    advertisingBtn.SetInteractable(claimsLeft > 0);
}

void AddEmpiricalValuePanel::ShowGrade(const UserLevelInfo& info) {
    gradeImg.SetSprite(MyTools::GetLevelStageImg(info.Grade()));
    gradeImg.SetActive(true);
    gradeText.SetText(Format("{0}", info.gameLevel));
    // Grades count from 1 and the list from 0, so `figure` starts at 1: grade 3 activates
    // players[2] and hides the rest. A grade outside the list hides them all.
    for (int figure = 1; const View& player : players)
        player.SetActive(figure++ == info.Grade());
}

} // namespace UI
