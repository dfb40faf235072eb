/*
 * Declares the feeding pop-up, which is opened with a pet's id and looks up that pet's record in
 * the model's list.
 */
#pragma once

#include "core/widgets/Cells.h"
#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "model/AnimalRecords.h"

inline namespace UI {

struct PetFeedPanelData : PanelDataBase {
    // Picks the pet's record out of the list and also determines the pill, so it must be a real
    // pet id.
    int id = 0;
};

/// Feeds a pet the pill that it eats.
class PetFeedPanel final : public PopUpPanel<PetFeedPanelData> {
public:
    static constexpr std::string_view Name = "PetFeedPanel";

private:
    void OnInit() override;
    void OnOpen() override;
    void OnCloseClicked() override;
    void ShowPet(const AnimalInfoData& pet);
    void Feed();

    PropertyTip& petPropertyTip = Bind("petPropertyTip");
    Image topPetImg = Bind("topPetImg");
    Text curText = Bind("curText");
    Image kuanBg = Bind("kuanBg");
    Image coinImg = Bind("coinImg");
    Text coinText = Bind("coinText");
    Text fragmentCountText = Bind("fragmentCountText");
    Text feedTipText = Bind("feedTipText");
    UI::InputComponent& InputComponent = Bind("InputComponent");
    // Bound through InputComponent, so it must stay declared after it: members are initialised in
    // the order of declaration.
    InputField input = InputComponent.Bind("input");
    ButtonPro& enterBtn = Bind("enterBtn");
};

} // namespace UI
