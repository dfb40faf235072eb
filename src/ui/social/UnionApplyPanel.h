/*
 * Declares the pop-up that requests the application terms on opening, shows them when the model
 * changes, and submits the application on a click.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/UnionRecords.h"

inline namespace UI {

struct UnionApplyPanelData : PanelDataBase {};

/// What it costs to become a president.
class UnionApplyPanel final : public PopUpPanel<UnionApplyPanelData> {
public:
    static constexpr std::string_view Name = "UnionApplyPanel";

private:
    void OnOpen() override;
    // Shows pledge plus fee as the sum needed, or "--" if either cannot be read as a number.
    void ShowTerms(const ApplyChamberInfo& info);

    Text pledgeText = Bind("pledgeText");
    Text priceText = Bind("priceText");
    Text haveNumText = Bind("haveNumText");
    Text needNumText = Bind("needNumText");
    ButtonPro& applyBtn = Bind("applyBtn");
};

} // namespace UI
