/*
 * Declares the pop-up for past draws, built on a paged list.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct PrizeRecordPanelData : PanelDataBase {};

/// The player's past draws, ten to a page.
class PrizeRecordPanel final : public PopUpPanel<PrizeRecordPanelData> {
public:
    static constexpr std::string_view Name = "PrizeRecordPanel";

    PrizeRecordPanel() : PopUpPanel(Entrance::AtOnce) {}

private:
    void OnOpen() override;

    View Content = Bind("Content");
    // The second row template, beside the one named in the list's options; OnOpen chooses between
    // them for each record.
    Template allPriceRecord = Bind("allPriceRecord");
    PagedList _list{*this, {.rowTemplate = "onePriceRecord"}};
};

} // namespace UI
