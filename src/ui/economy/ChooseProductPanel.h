/*
 * Declares a pop-up that leaves the listing of items to its ProductCatalogue and closes itself
 * once one is chosen.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "items/economy/ProductCatalogue.h"

inline namespace UI {

struct ChooseProductPanelData : PanelDataBase {};

/// Narrows the board to one item.
class ChooseProductPanel final : public PopUpPanel<ChooseProductPanelData> {
public:
    static constexpr std::string_view Name = "ChooseProductPanel";

private:
    void OnOpen() override;

    ProductCatalogue _catalogue{*this, true};
};

} // namespace UI
