/*
 * Offers the two markets as buttons, each fading over to the market panel, and a way back to the
 * main screen.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

struct ChooseMarketPanelData : PanelDataBase {};

/// The way into the two markets.
class ChooseMarketPanel final : public Panel<ChooseMarketPanelData> {
public:
    static constexpr std::string_view Name = "ChooseMarketPanel";

private:
    void OnOpen() override;
    // Opens the market before closing this panel, both inside the fade.
    void LeadTo(ButtonPro& button, int marketType);

    ButtonPro& buyBtn = Bind("buyBtn");
    ButtonPro& sellBtn = Bind("sellBtn");
    ButtonPro& closeBtn = Bind("closeBtn");
};

} // namespace UI
