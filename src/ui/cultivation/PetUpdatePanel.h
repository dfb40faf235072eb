#pragma once

#include "core/widgets/Cells.h"
#include "core/widgets/PopUpPanel.h"
#include "items/cultivation/UpdateTip.h"
#include "model/AnimalRecords.h"

inline namespace UI {

struct PetUpdatePanelData : PanelDataBase {
    int id = 0;
    /// Without it the fields stay empty until the next pet list.
    std::optional<AnimalInfoData> panelData;
};

/// What a pet's next level brings and costs. The pet screen behind it takes the upgrade's answer and asks for the list.
class PetUpdatePanel final : public PopUpPanel<PetUpdatePanelData> {
public:
    static constexpr std::string_view Name = "PetUpdatePanel";

private:
    void OnOpen() override;
    void ShowPictures();
    void ShowLevels(const AnimalInfoData& pet);
    void ShowSeatOf(const std::vector<SeatInfoData>& seats);

    PropertyTip& petPropertyTip = Bind("petPropertyTip");
    Image topPetImg = Bind("topPetImg");
    UI::UpdateTip& UpdateTip = Bind("UpdateTip");
    Text beforeText = Bind("beforeText");
    Text afterText = Bind("afterText");
    Image coinImg = Bind("coinImg");
    Text countText = Bind("countText");
    Text coinText = Bind("coinText");
    Image bottomSeatImg = Bind("bottomSeatImg");
    PropertyTip& seatPropertyTip = Bind("seatPropertyTip");
    View chooseBtn = Bind("chooseBtn");
    Text fragmentCountText = Bind("fragmentCountText");
    ButtonPro& updateBtn = Bind("updateBtn");
    Text levelText = Bind("levelText");

    bool _hasCostUnit = false;
};

} // namespace UI
