#include "ui/economy/KnapsackProductInfoPanel.h"

#include "command/PacksackCommands.h"
#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "engine/panel/ScreenFader.h"
#include "ui/cultivation/PetPanel.h"
#include "ui/cultivation/RefiningDanPanel.h"
#include "ui/economy/MarketPanel.h"
#include "ui/economy/TransferProductPanel.h"
#include "ui/economy/TransferVipCardPanel.h"

inline namespace UI {

REGISTER_PANEL(KnapsackProductInfoPanel);

void KnapsackProductInfoPanel::OnOpen() {
    const PacksackData& stack = Data().Data;
    MyTools::ShowItem(img, bgImg, stack.Kind(), stack.configId);
    nameAndCountText.SetText(Format("{0}×{1}", stack.title, stack.num));
    InfoText.SetText(stack.content);
    ShowActions(stack);

    refineBtn.OnClick(WhileShown(), [this] { LeaveFor(RefiningDanPanel::Name); });
    sellBtn.OnClick(WhileShown(), [this, stack] {
        if (stack.IsProp())
            PanelService::Open<TransferProductPanel>(PanelLayer::PopUI, {.Data = stack});
        else
            LeaveFor(MarketPanel::Name);
    });
    useBtn.OnClick(WhileShown(), [this, stack] {
        if (stack.IsProp())
            SendCommand<MyCommandList::SubmitUseVipCommand>(stack.vipId);
        else
            LeaveFor(PetPanel::Name);
    });
    giveBtn.OnClick(WhileShown(),
                    [stack] { PanelService::Open<TransferVipCardPanel>(PanelLayer::PopUI, {.Data = stack}); });
}

void KnapsackProductInfoPanel::ShowActions(const PacksackData& stack) {
    const bool isForAlchemy = stack.Kind() == ItemKind::Material || stack.Kind() == ItemKind::Pill;
    const bool isFragment = stack.Kind() == ItemKind::Fragment;
    const bool isVipCard = stack.IsProp() && stack.IsVipCard();
    refineBtn.SetActive(isForAlchemy);
    useBtn.SetActive(isFragment || isVipCard);
    sellBtn.SetActive(isForAlchemy || isFragment || (stack.IsProp() && !isVipCard));
    giveBtn.SetActive(isVipCard);
}

void KnapsackProductInfoPanel::LeaveFor(std::string_view screen) {
    ScreenFader::Transition(WhileShown(), [screen] {
        PanelService::HideAllLayerPanel(PanelLayer::Common);
        PanelService::CloseAllPopPanel();
        PanelService::Open(screen, PanelLayer::Common);
    });
}

} // namespace UI
