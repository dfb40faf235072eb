/*
 * Declares the recipe pop-up and the data its opener must supply, as it fetches none itself.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"
#include "model/AlchemyRecords.h"

inline namespace UI {

struct SelectDanPanelData : PanelDataBase {
    // Held by value, so a new record in the model does not alter the recipes while they are shown.
    AlchemyInfo panelData;
    std::vector<std::int64_t> _DanIdList; ///< the pills to show, in order
};

/// The recipes.
class SelectDanPanel final : public PopUpPanel<SelectDanPanelData> {
public:
    static constexpr std::string_view Name = "SelectDanPanel";

private:
    void OnOpen() override;

    ButtonPro& marketBtn = Bind("marketBtn");
    ButtonPro& dropBtn = Bind("dropBtn");
    Template RefiningDanInfo = Bind("RefiningDanInfo");
    View Content = Bind("Content");
    RowFill _rows{*this};
};

} // namespace UI
