/*
 * Declares the pet screen and the state that its parts share: the chosen id and the two running
 * jobs. The id selects the skeleton, the record and the pictures, so the buttons, the poll's
 * answers and the pop-ups all refer to the same pet.
 */
#pragma once

#include "core/widgets/Cells.h"
#include "engine/panel/PanelBase.h"
#include "items/home/Property.h"
#include "model/AnimalRecords.h"

inline namespace UI {

struct PetPanelData : PanelDataBase {};

/// The pet screen: one of the six pets at a time, as the server's list has it, which is asked for again and again.
class PetPanel final : public Panel<PetPanelData> {
public:
    static constexpr std::string_view Name = "PetPanel";

private:
    // Sizes _pets and sets where the arrow buttons wrap, so a further pet needs both a new count
    // and a new skeleton.
    static constexpr int PetCount = 6;

    void OnOpen() override;
    void OnShow() override;
    void OnHide() override;

    void AddEvent();
    // Static because it touches no panel member; it only sends requests, and the answers come in
    // through the model.
    static Task PollAnimalInfo();
    void ChoosePet(int petId);
    void ShowChosenPetOf(const std::vector<AnimalInfoData>& pets);
    [[nodiscard]] std::optional<AnimalInfoData> ChosenRecord() const;
    void changeAnimal(const AnimalInfoData& pet);
    void ShowEggProgress(const AnimalInfoData& pet);
    void PlayLingshouAnim();
    void RestartLifeCountdown(const AnimalInfoData& pet);
    // Expects the milliseconds still left, and counts them down by itself between lists.
    Task RunLifeCountdown(double milliseconds);

    /// In the order of their ids.
    std::array<Skeleton, PetCount> _pets{Bind("niu"),    Bind("qiling"), Bind("qinglong"),
                                         Bind("xuanwu"), Bind("zhuque"), Bind("baihu")};
    Skeleton changjin = Bind("changjin");
    Skeleton dan = Bind("dan");
    ButtonPro& leftBtn = Bind("leftBtn");
    ButtonPro& rightBtn = Bind("rightBtn");
    ButtonPro& petEquipBtn = Bind("petEquipBtn");
    ButtonPro& petTypeBtn = Bind("petTypeBtn");
    ButtonPro& activeBtn = Bind("activeBtn");
    ButtonPro& exeAddBtn = Bind("exeAddBtn");
    ButtonPro& GetEggBtn = Bind("GetEggBtn");
    Text activeBtnText = Bind("activeBtnText");
    Image seatImg = Bind("seatImg");
    Image petImage = Bind("petImage");
    Image coinImg = Bind("coinImg");
    Image eggImg = Bind("eggImg");
    View isActivity = Bind("isActivity");
    PropertyTip& PropertyTipShu = Bind("PropertyTipShu");
    Text timeText = Bind("timeText");
    Text speedText = Bind("speedText");
    Text eggNumText = Bind("eggNumText");
    Text fullDropText = Bind("fullDropText");
    Text countText = Bind("countText");
    // The member has the same name as its type, hence the UI:: in front.
    UI::Property& Property = Bind("Property");

    // Must stay between 1 and PetCount, because id - 1 indexes _pets.
    int id = 1; ///< the pet shown
    Job _poll;
    // Replaced whenever a list brings the chosen pet's record.
    Job _lifeCountdown;
};

} // namespace UI
