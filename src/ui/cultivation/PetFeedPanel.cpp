/*
 * Shows one pet's satiety and pill stock and sends the request to feed it. Pet lists from the
 * model flow through ShowPet into the fields, while Feed sends the typed count. The success event
 * asks for the list again, and that list redraws the panel.
 */
#include "ui/cultivation/PetFeedPanel.h"

#include "command/AnimalCommands.h"
#include "core/tools/UIHelper.h"
#include "items/cultivation/PetLooks.h"

inline namespace UI {

REGISTER_PANEL(PetFeedPanel);

void PetFeedPanel::OnInit() {
    // Seven digits reach at most 9,999,999, which fits in an int.
    UIHelper::LimitInputLength(input, 7);
}

void PetFeedPanel::OnOpen() {
    GetModel<AnimalModel>().AnimalInfoDate.Subscribe(WhileShown(), [this](const auto& pets) {
        ForEachRecordOf(Data().id, pets, [this](const AnimalInfoData& pet) { ShowPet(pet); });
    });
    RegisterEvent<MyEventList::DoSupplementEvent>(WhileShown(), [] {
        UIHelper::Alert(AlertType::Info, "增加成功");
        SendCommand<MyCommandList::GetAnimalInfoCommand>();
    });
    enterBtn.OnClick(WhileShown(), [this] { Feed(); });
    SendCommand<MyCommandList::GetAnimalInfoCommand>();
}

void PetFeedPanel::OnCloseClicked() {
    ShrinkAndClose();
    input.SetText("0");
}

void PetFeedPanel::ShowPet(const AnimalInfoData& pet) {
    // Pill ids lie three above pet ids: pet 1 eats pill 4, pet 6 eats pill 9.
    const int pillId = Data().id + 3;
    const std::optional<pillConfigs>& pill = pet.pillConfig;

    PetLooks::ShowNameAndLevel(petPropertyTip, pet);
    topPetImg.SetSprite(MyTools::GetPetSeatImg(Data().id, true));
    MyTools::ShowItem(coinImg, kuanBg, ItemKind::Pill, pillId);
    coinText.SetText(pill ? pill->title : "");
    curText.SetText(Format("当前饱腹值:{0}/{1}", pet.satiety, pet.satietyMax));
    fragmentCountText.SetText(Format("拥有数量:{0}", pet.pillNum));
    feedTipText.SetText(pill ? Format("每1个丹药增加{0}点饱腹值", pill->effect) : "");
    // The stock is the upper bound, so a new list also moves the limit of the input.
    InputComponent.SetInputRange(0, pet.pillNum);
    topPetImg.SetActive(true);
}

void PetFeedPanel::Feed() {
    // Text that does not parse becomes 0 and gets the same alert as a typed 0.
    const int count = ParseInt(input.GetText()).value_or(0);
    if (count == 0)
        return UIHelper::Alert(AlertType::Info, "请输入正确数量");
    SendCommand<MyCommandList::DoSupplementCommand>(Data().id, count);
    input.SetText("0");
}

} // namespace UI
