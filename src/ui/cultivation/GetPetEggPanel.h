#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/AnimalRecords.h"

inline namespace UI {

struct GetPetEggPanelData : PanelDataBase {
    /// As `id`, it shows `Num` of the item `Type`, `Id` in place of a pet's eggs.
    static constexpr int ItemForm = -1;

    int id = 0;
    /// Without it the count stays empty until the next pet list.
    std::optional<AnimalInfoData> panelData;
    int Type = 0;
    int Id = 0;
    int Num = 0;
};

/// Collects the eggs that a pet has laid.
class GetPetEggPanel final : public PopUpPanel<GetPetEggPanelData> {
public:
    static constexpr std::string_view Name = "GetPetEggPanel";

private:
    void OnOpen() override;
    void ShowEggs(const AnimalInfoData& pet);
    Task Collect();

    Image coinImg = Bind("coinImg");
    Text countText = Bind("countText");
    ButtonPro& enterBtn = Bind("enterBtn");
};

} // namespace UI
