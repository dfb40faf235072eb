/*
 * Lists the recipes from the alchemy record it was opened with, and offers ways to the drop
 * records and the market.
 */
#include "ui/cultivation/SelectDanPanel.h"

#include "core/tools/Screens.h"
#include "items/cultivation/RefiningDanInfo.h"
#include "ui/economy/ChooseMarketPanel.h"
#include "ui/economy/DropRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(SelectDanPanel);

void SelectDanPanel::OnOpen() {
    MyTools::ClearData(Content);
    // Neither subscribes nor asks the server, so the rows stay as they were at opening.
    _rows.Start(Data().panelData.PillsOf(Data()._DanIdList), [this](const PillInfoResp& pill) {
        RefiningDanInfo.Instantiate<UI::RefiningDanInfo>(Content).Init(pill);
    });

    dropBtn.OnClick(WhileShown(), [] { PanelService::Open<DropRecordPanel>(PanelLayer::PopUI); });
    marketBtn.OnClick(WhileShown(), [this] {
        FadeToScreen<ChooseMarketPanel>();
        // Closes as well, since the pop-up would otherwise stay open after the change of screen.
        ShrinkAndClose();
    });
}

} // namespace UI
