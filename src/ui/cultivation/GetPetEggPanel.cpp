/*
 * Shows a reward, either a pet's eggs or a given item, and sends the request to collect it. In the
 * egg form the count comes first from the panel data, if given, and then from each new pet list.
 * The success event plays a sound, refreshes the pets and closes the panel.
 */
#include "ui/cultivation/GetPetEggPanel.h"

#include "command/AnimalCommands.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "core/tools/WaitCache.h"
#include "engine/audio/AudioPlayer.h"

inline namespace UI {

REGISTER_PANEL(GetPetEggPanel);

void GetPetEggPanel::OnOpen() {
    if (Data().id == GetPetEggPanelData::ItemForm) {
        coinImg.SetSprite(MyTools::GetMaterialImage(Data().Type, Data().Id));
        countText.SetText(Format("X{0}", Data().Num));
    } else if (Data().panelData) {
        ShowEggs(*Data().panelData);
    }

    GetModel<AnimalModel>().AnimalInfoDate.Subscribe(WhileShown(), [this](const auto& pets) {
        ForEachRecordOf(Data().id, pets, [this](const AnimalInfoData& pet) { ShowEggs(pet); });
    });
    RegisterEvent<MyEventList::DoReceiveEggEvent>(WhileShown(), [this] {
        AudioPlayer::PlaySound("获得奖励");
        UIHelper::Alert(AlertType::Info, "领取成功");
        SendCommand<MyCommandList::GetAnimalInfoCommand>();
        ShrinkAndClose();
    });
    enterBtn.OnClick(WhileShown(), [this] { StartTask(Collect()); });
}

void GetPetEggPanel::ShowEggs(const AnimalInfoData& pet) {
    coinImg.SetSprite("Image/material/5_6");
    countText.SetText(Format("x {0}", pet.num));
}

Task GetPetEggPanel::Collect() {
    SendCommand<MyCommandList::DoReceiveEggCommand>(Data().id);
    // Blocks further clicks for two seconds, so that a quick double click does not send the
    // request twice. The button comes back even if no success event arrives.
    enterBtn.SetInteractable(false);
    co_await WaitCache::WaitForSeconds(2);
    enterBtn.SetInteractable(true);
}

} // namespace UI
