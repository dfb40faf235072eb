/*
 * Declares the pop-up that fills Content with cards.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"

inline namespace UI {

struct PetTypeMapPanelData : PanelDataBase {};

/// The catalogue of all pets.
class PetTypeMapPanel final : public PopUpPanel<PetTypeMapPanelData> {
public:
    static constexpr std::string_view Name = "PetTypeMapPanel";

private:
    void OnOpen() override;

    Template PetCard = Bind("PetCard");
    View Content = Bind("Content");
    // Takes the panel itself as its owner, and is started again for each new list.
    RowFill _rows{*this};
};

} // namespace UI
