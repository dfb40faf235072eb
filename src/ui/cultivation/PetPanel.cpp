/*
 * Runs the pet screen around one chosen id. A polling task keeps asking for the pet list, and each
 * list that arrives is narrowed to the chosen pet, which restarts its life countdown and redraws
 * its fields. The arrow buttons change the id and redraw from the list already held, without
 * waiting for the server. Activation is sent from here, while feeding, upgrades and egg collection
 * open pop-ups for the same id.
 */
#include "ui/cultivation/PetPanel.h"

#include "command/AnimalCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "core/tools/WaitCache.h"
#include "engine/audio/AudioPlayer.h"
#include "items/cultivation/PetLooks.h"
#include "model/AnimNames.h"
#include "ui/cultivation/GetPetEggPanel.h"
#include "ui/cultivation/PetFeedPanel.h"
#include "ui/cultivation/PetSeatPanel.h"
#include "ui/cultivation/PetTypeMapPanel.h"
#include "ui/cultivation/PetUpdatePanel.h"

#include <algorithm>
#include <chrono>

inline namespace UI {

REGISTER_PANEL(PetPanel);

void PetPanel::OnOpen() {
    AddEvent();
    // Ends the poll of an earlier opening, so that reopening does not leave two loops sending
    // requests.
    _poll.Stop();
    _poll = StartTask(PollAnimalInfo());
    changjin.Loop(changjinAnimName::changjin);
    dan.Loop(danAnimName::dan);
    GameManage::CurPanel = Name;
}

void PetPanel::OnShow() {
    AudioPlayer::PlayMusic("灵兽bgm");
}

void PetPanel::OnHide() {
    AudioPlayer::PlayMusic("main");
}

void PetPanel::AddEvent() {
    GetModel<AnimalModel>().AnimalInfoDate.Subscribe(WhileShown(), [this](const auto& pets) { ShowChosenPetOf(pets); });
    // Answers both the activation sent below and the upgrade sent by PetUpdatePanel; isActivity
    // tells them apart.
    RegisterEvent<MyEventList::DoUpSeatEvent>(WhileShown(), [](const MyEventList::DoUpSeatEvent& event) {
        UIHelper::Alert(AlertType::Info, event.isActivity ? "升级成功" : "激活成功");
        SendCommand<MyCommandList::GetAnimalInfoCommand>();
        SendCommand<MyCommandList::GetUserInfoCommand>();
    });

    // The choice wraps around: left of pet 1 is pet 6, and right of pet 6 is pet 1.
    leftBtn.OnClick(WhileShown(), [this] { ChoosePet(id > 1 ? id - 1 : PetCount); });
    rightBtn.OnClick(WhileShown(), [this] { ChoosePet(id < PetCount ? id + 1 : 1); });
    petEquipBtn.OnClick(WhileShown(), [] { PanelService::Open<PetSeatPanel>(PanelLayer::PopUI); });
    petTypeBtn.OnClick(WhileShown(), [] { PanelService::Open<PetTypeMapPanel>(PanelLayer::PopUI); });
    // The last argument, false, marks a first activation; PetUpdatePanel sends true for an
    // upgrade.
    activeBtn.OnClick(WhileShown(), [this] { SendCommand<MyCommandList::DoUpSeatCommand>(id, "1", false); });
    exeAddBtn.OnClick(WhileShown(), [this] {
        // The record is empty when the list does not hold the chosen pet, so the pop-up must cope
        // without it.
        PanelService::Open<PetUpdatePanel>(PanelLayer::PopUI, {.id = id, .panelData = ChosenRecord()});
    });
    GetEggBtn.OnClick(WhileShown(), [this] {
        PanelService::Open<GetPetEggPanel>(PanelLayer::PopUI, {.id = id, .panelData = ChosenRecord()});
    });
    Property.BindBtnEvent([this] { PanelService::Open<PetFeedPanel>(PanelLayer::PopUI, {.id = id}); });
}

Task PetPanel::PollAnimalInfo() {
    // Has no exit of its own and ends only from outside, through the job kept in _poll.
    while (true) {
        SendCommand<MyCommandList::GetAnimalInfoCommand>();
        co_await WaitCache::WaitForSeconds(5);
    }
}

void PetPanel::ChoosePet(int petId) {
    // Set before the calls below, which all depend on the new id.
    id = petId;
    AudioPlayer::PlaySound(Format("pet_{0}", id));
    PlayLingshouAnim();
    ShowChosenPetOf(GetModel<AnimalModel>().AnimalInfoDate.Value());
}

void PetPanel::ShowChosenPetOf(const std::vector<AnimalInfoData>& pets) {
    // Restarting with every list lets the server's figure correct the local countdown, which would
    // otherwise drift.
    ForEachRecordOf(id, pets, [this](const AnimalInfoData& pet) {
        RestartLifeCountdown(pet);
        changeAnimal(pet);
    });
}

// Returns a copy, so a pop-up can keep it after the model's list has been replaced.
std::optional<AnimalInfoData> PetPanel::ChosenRecord() const {
    const auto& pets = GetModel<AnimalModel>().AnimalInfoDate.Value();
    const auto found = std::ranges::find(pets, id, &AnimalInfoData::animalId);
    return found == pets.end() ? std::nullopt : std::optional(*found);
}

void PetPanel::changeAnimal(const AnimalInfoData& pet) {
    PlayLingshouAnim();
    // The activated mark and the upgrade button show together, and the activation button takes
    // their place for a pet not yet activated.
    isActivity.SetActive(pet.IsActivated());
    exeAddBtn.SetActive(pet.IsActivated());
    activeBtn.SetActive(!pet.IsActivated());

    PetLooks::ShowNameAndLevel(PropertyTipShu, pet);
    seatImg.SetSprite(MyTools::GetPetSeatImg(id, false));
    petImage.SetSprite(MyTools::GetPetSeatImg(id, true));
    activeBtnText.SetText(Shown(pet.activity));
    coinImg.SetSprite(PetLooks::Currency(id));

    speedText.SetText(Format("{0}秒", pet.times));
    eggNumText.SetText(Format("{0}个", pet.egg));
    fullDropText.SetText(Format("{0}点", pet.consume));
    GetEggBtn.SetInteractable(pet.num > 0);
    countText.SetText(Format("{0}个", pet.num));
    ShowEggProgress(pet);

    Property.SetData("饱腹值", pet.satiety, ClampToInt(pet.satietyMax));
    Property.PlayJindutiaoAnim();
    Property.GetView().SetActive(true);
}

// The fill is a shade over the egg: the share of the laying time that is still to wait.
void PetPanel::ShowEggProgress(const AnimalInfoData& pet) {
    // A pet with no satiety left gets the full shade, whatever nextOutput says. A fed pet without
    // nextOutput keeps the fill it had.
    if (pet.satiety <= 0) {
        eggImg.SetFill(1);
    } else if (pet.nextOutput) {
        // Milliseconds since the Unix epoch, the scale on which nextOutput is compared.
        const std::chrono::duration<double, std::milli> now = std::chrono::system_clock::now().time_since_epoch();
        const int secondsLeft = ClampToInt((static_cast<double>(*pet.nextOutput) - now.count()) / 1000);
        // With 150 seconds left of 600 the fill is 0.25. An overdue egg gives a negative share,
        // clamped to 0, and the test of times avoids dividing by zero.
        eggImg.SetFill(pet.times > 0 ? std::clamp(secondsLeft / pet.times, 0.0, 1.0) : 0);
    }
}

void PetPanel::PlayLingshouAnim() {
    // Ids start at 1 and the array at 0, so id 3 takes the third skeleton, qinglong; at() throws
    // for an id out of range.
    const Skeleton& chosen = _pets.at(id - 1);
    for (const Skeleton& pet : _pets)
        pet.SetActive(pet == chosen);
    // Starting over at each poll would make the pet twitch.
    if (chosen.Animation() != BossAnimName::idle)
        chosen.Loop(BossAnimName::idle);
}

void PetPanel::RestartLifeCountdown(const AnimalInfoData& pet) {
    // The old countdown must stop first, or two tasks would write different times into the same
    // text.
    _lifeCountdown.Stop();
    if (pet.endTimes)
        _lifeCountdown = StartTask(RunLifeCountdown(static_cast<double>(*pet.endTimes)));
}

Task PetPanel::RunLifeCountdown(double milliseconds) {
    // Takes the time left, not a point in time: 2500 shows 2500, 1500 and 500 a second apart, then
    // -500 is shown as 0 and the task ends.
    for (;; milliseconds -= 1000) {
        timeText.SetText("剩余寿命:" + MyTools::MillisecondsToTimeString(std::max(milliseconds, 0.0), ""));
        if (milliseconds <= 0)
            co_return;
        co_await WaitCache::WaitForSeconds(1);
    }
}

} // namespace UI
