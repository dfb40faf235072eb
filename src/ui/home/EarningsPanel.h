#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct EarningsPanelData : PanelDataBase {};

/// The copper coins earned while the player was away. The server has paid them already, so nothing is claimed.
class EarningsPanel final : public PopUpPanel<EarningsPanelData> {
public:
    static constexpr std::string_view Name = "EarningsPanel";

    EarningsPanel() : PopUpPanel(Entrance::AtOnce) {}

private:
    void OnOpen() override;
    void OnCloseClicked() override;

    ButtonPro& getBtn = Bind("getBtn");
    Text beansText = Bind("beansText");
};

} // namespace UI
