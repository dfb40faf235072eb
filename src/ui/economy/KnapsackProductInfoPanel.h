/*
 * Declares the pop-up for one backpack stack. The stack arrives as panel data, and the image,
 * texts and four action buttons are bound by node name when the panel is constructed.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/PacksackRecords.h"

inline namespace UI {

struct KnapsackProductInfoPanelData : PanelDataBase {
    // The whole record travels with the panel, so the opener supplies the stack instead of an id
    // to look up.
    PacksackData Data;
};

/// One stack of the backpack, and what can be done with its kind.
class KnapsackProductInfoPanel final : public PopUpPanel<KnapsackProductInfoPanelData> {
public:
    static constexpr std::string_view Name = "KnapsackProductInfoPanel";

private:
    void OnOpen() override;
    void ShowActions(const PacksackData& stack);

    Image img = Bind("img");
    Image bgImg = Bind("bgImg");
    Text nameAndCountText = Bind("nameAndCountText");
    Text InfoText = Bind("InfoText");
    ButtonPro& refineBtn = Bind("refineBtn");
    ButtonPro& useBtn = Bind("useBtn");
    ButtonPro& sellBtn = Bind("sellBtn");
    ButtonPro& giveBtn = Bind("giveBtn");
};

} // namespace UI
