#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"

inline namespace UI {

struct PetSeatPanelData : PanelDataBase {};

/// The pets' seats, and the way to the lottery, where their fragments are won.
class PetSeatPanel final : public PopUpPanel<PetSeatPanelData> {
public:
    static constexpr std::string_view Name = "PetSeatPanel";

private:
    void OnOpen() override;

    Template PetSeat = Bind("PetSeat");
    View Content = Bind("Content");
    RowFill _rows{*this};
    ButtonPro& prizeBtn = Bind("prizeBtn");
};

} // namespace UI
