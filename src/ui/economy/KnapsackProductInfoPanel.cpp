/*
 * Shows one backpack stack and the actions its kind allows. ShowActions decides which buttons
 * appear, and the sell and use handlers then branch on IsProp: a prop is sold through a pop-up or
 * used by a command, while other items lead to the market or the pet screen.
 */
#include "ui/economy/KnapsackProductInfoPanel.h"

#include "command/PacksackCommands.h"
#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "core/tools/Screens.h"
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

    refineBtn.OnClick(WhileShown(), [this] { FadeTo<RefiningDanPanel>(*this, PanelLayer::Common); });
    // The local stack is a reference into the panel's data; capturing it by value gives the
    // handler its own copy.
    sellBtn.OnClick(WhileShown(), [this, stack] {
        if (stack.IsProp())
            PanelService::Open<TransferProductPanel>(PanelLayer::PopUI, {.Data = stack});
        else
            FadeTo<MarketPanel>(*this, PanelLayer::Common);
    });
    useBtn.OnClick(WhileShown(), [this, stack] {
        // ShowActions gives this button to fragments and VIP cards, so a prop that gets here is a
        // VIP card.
        if (stack.IsProp())
            SendCommand<MyCommandList::SubmitUseVipCommand>(stack.vipId);
        else
            FadeTo<PetPanel>(*this, PanelLayer::Common);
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
    // A VIP card can be used or given but not sold, any other prop can only be sold, and a
    // fragment can be used or sold.
    sellBtn.SetActive(isForAlchemy || isFragment || (stack.IsProp() && !isVipCard));
    giveBtn.SetActive(isVipCard);
}

} // namespace UI
