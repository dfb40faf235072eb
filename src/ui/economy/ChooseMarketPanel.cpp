#include "ui/economy/ChooseMarketPanel.h"

#include "core/GameManage.h"
#include "core/UIManager.h"
#include "engine/panel/ScreenFader.h"
#include "ui/economy/MarketPanel.h"
#include "ui/home/MainPanel.h"

inline namespace UI {

REGISTER_PANEL(ChooseMarketPanel);

void ChooseMarketPanel::OnOpen() {
    GameManage::CurPanel = Name;
    LeadTo(buyBtn, WantMarket);
    LeadTo(sellBtn, ConsignMarket);
    closeBtn.OnClick(WhileShown(), [this] {
        CloseSelf();
        // Every other screen was hidden on the way here, so nothing would be left to look at.
        PanelService::Open<MainPanel>(PanelLayer::Common);
    });
}

void ChooseMarketPanel::LeadTo(ButtonPro& button, int marketType) {
    button.OpenDebounce = true;
    button.OnClick(WhileShown(), [this, marketType] {
        ScreenFader::Transition(WhileShown(), [this, marketType] {
            PanelService::Open<MarketPanel>(PanelLayer::Common, {.MarketType = marketType});
            CloseSelf();
        });
    });
}

} // namespace UI
