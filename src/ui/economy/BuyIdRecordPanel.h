#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"

inline namespace UI {

struct BuyIdRecordPanelData : PanelDataBase {};

/// The first page of the player's purchases of IDs.
class BuyIdRecordPanel final : public PopUpPanel<BuyIdRecordPanelData> {
public:
    static constexpr std::string_view Name = "BuyIdRecordPanel";

private:
    void OnOpen() override;

    ScrollView Scroll = Bind("Scroll");
    View Content = Bind("Content");
    Template rowTemplate = Bind("rowTemplate");
    RowFill _rows{*this};
};

} // namespace UI
