/*
 * Shows one backpack stack as a tile with name, count and pictures. A click opens
 * KnapsackProductInfoPanel with a copy of the stack as it was when Init ran.
 */
#pragma once

#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "ui/economy/KnapsackProductInfoPanel.h"

inline namespace UI {

/// One stack in the backpack.
class PacksackProduct final : public Behaviour {
public:
    void Init(const PacksackData& stack) {
        nameText.SetText(stack.title);
        numText.SetText(Format("×{0}", stack.num));
        MyTools::ShowItem(img, bgImg, stack.Kind(), stack.configId);
        // A material gets a tip picture chosen by its config id. For other kinds the tip is
        // hidden, so no picture left in the view shows through.
        if (stack.Kind() == ItemKind::Material)
            tipImg.SetSprite(MyTools::GetMaterialTipImage(stack.configId));
        else
            tipImg.SetActive(false);
        actionBtn.SetClick(
            [stack] { PanelService::Open<KnapsackProductInfoPanel>(PanelLayer::PopUI, {.Data = stack}); });
    }

private:
    Text nameText = Bind("nameText");
    Text numText = Bind("numText");
    Image bgImg = Bind("bgImg");
    Image tipImg = Bind("tipImg");
    Image img = Bind("img");
    ButtonPro& actionBtn = Bind("actionBtn");
};

} // namespace UI
