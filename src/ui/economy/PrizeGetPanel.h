/*
 * Declares the pop-up for won prizes, which has one container for a single draw and another for a
 * multi-draw.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"

inline namespace UI {

struct PrizeGetPanelData : PanelDataBase {
    bool isAll = false; ///< a multi-draw
};

/// What the last draw has won.
class PrizeGetPanel final : public PopUpPanel<PrizeGetPanelData> {
public:
    static constexpr std::string_view Name = "PrizeGetPanel";

    PrizeGetPanel() : PopUpPanel(Entrance::AtOnce) {}

private:
    void OnOpen() override;
    void OnClose() override;

    ScrollView Scroll = Bind("Scroll");
    View contentOne = Bind("contentOne");
    View contentAll = Bind("contentAll");
    Template tileTemplate = Bind("tileTemplate");
    // Serves both containers; isAll decides which of them it fills.
    RowFill _tiles{*this};
    ButtonPro& GetBtn = Bind("GetBtn");
};

} // namespace UI
