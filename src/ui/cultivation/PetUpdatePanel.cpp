/*
 * Shows what a pet's next level yields and costs, and sends the upgrade. Pictures depend on the id
 * alone and are set once per opening, whereas levels are redrawn from the record passed in and
 * then from each new pet list. The seat's title arrives separately, with the seat list requested
 * here.
 */
#include "ui/cultivation/PetUpdatePanel.h"

#include "command/AnimalCommands.h"
#include "items/cultivation/PetLooks.h"

inline namespace UI {

REGISTER_PANEL(PetUpdatePanel);

void PetUpdatePanel::OnOpen() {
    // The panel may be opened again for another pet, so the cost unit has to be chosen anew.
    _hasCostUnit = false;
    ShowPictures();
    // Fills the fields at once instead of waiting for the next list.
    if (Data().panelData)
        ShowLevels(*Data().panelData);

    auto& model = GetModel<AnimalModel>();
    model.AnimalInfoDate.Subscribe(WhileShown(), [this](const auto& pets) {
        ForEachRecordOf(Data().id, pets, [this](const AnimalInfoData& pet) { ShowLevels(pet); });
    });
    model.SeatInfoDate.Subscribe(WhileShown(), [this](const auto& seats) { ShowSeatOf(seats); });
    updateBtn.OnClick(WhileShown(), [this] { SendCommand<MyCommandList::DoUpSeatCommand>(Data().id, "1", true); });
    SendCommand<MyCommandList::GetSeatInfoCommand>();
}

void PetUpdatePanel::ShowPictures() {
    constexpr int dragon = 3;
    const int id = Data().id;
    topPetImg.SetSprite(MyTools::GetPetSeatImg(id, true));
    coinImg.SetSprite(PetLooks::Currency(id));
    bottomSeatImg.SetSprite(MyTools::GetPetSeatImg(id, false));
    // The waves of the dragon's seat reach lower than the other seats do.
    if (id == dragon)
        bottomSeatImg.SetPosition({0, 0});
    // The ox is shown without a seat tip, chooseBtn or a fragment count.
    seatPropertyTip.GetView().SetActive(id != PetLooks::Ox);
    chooseBtn.SetActive(id != PetLooks::Ox);
    fragmentCountText.SetActive(id != PetLooks::Ox);
}

void PetUpdatePanel::ShowLevels(const AnimalInfoData& pet) {
    const bool canRise = pet.level < pet.maxLevel;
    // Level 4 of 10 leads to 5, while 10 of 10 stays at 10. The sum is made in 64 bits, so adding
    // 1 cannot overflow an int.
    const std::int64_t levelAfter = std::int64_t(pet.level) + (canRise ? 1 : 0);

    PetLooks::ShowNameAndLevel(petPropertyTip, pet);
    UpdateTip.Init(Format("LV.{0}", pet.level), Format("LV.{0}", levelAfter));
    // Tests the flag and sets it in one step, so only the first record after opening writes the
    // unit.
    if (!std::exchange(_hasCostUnit, true))
        coinText.SetText(pet.LevelCostsStones() ? "灵石" : pet.title + "碎片");
    countText.SetText(Shown(pet.nextLevel));
    fragmentCountText.SetText(Format("拥有碎片数量:{0}", pet.backPackNum));
    beforeText.SetText(Format("Lv.{0} 每次产出{1}个", pet.level, pet.egg));
    afterText.SetText(canRise ? Format("Lv.{0} 每次产出{1}个", levelAfter, pet.nextEgg) : "已满级");
    levelText.SetText(canRise ? "立即升级" : "已满级");
    updateBtn.SetInteractable(canRise);
}

void PetUpdatePanel::ShowSeatOf(const std::vector<SeatInfoData>& seats) {
    for (const SeatInfoData& seat : seats) {
        // Throne ids lie one below pet ids: pet 3 has throne 2.
        if (seat.throneId == Data().id - 1)
            seatPropertyTip.Init(PetLooks::IconPath(Data().id), seat.title);
    }
}

} // namespace UI
