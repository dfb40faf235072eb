/*
 * Shows an ID on sale with its price and the coin it is priced in, and opens BuyIdInfoPanel for it
 * on a click.
 */
#pragma once

#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "model/ItemKind.h"
#include "ui/economy/BuyIdInfoPanel.h"

inline namespace UI {

/// An ID on sale.
class NiceID final : public Behaviour {
public:
    void Init(const NiceIdData& id) {
        idText.SetText(id.num);
        priceText.SetText(Format("{0}/个", id.price));
        coinImg.SetSprite(MyTools::GetMaterialImage(ItemKind::Of(id.type), 1));
        // The click keeps its own copy of the record, so it does not rely on the reference given
        // to Init.
        actionBtn.SetClick([id] { PanelService::Open<BuyIdInfoPanel>(PanelLayer::PopUI, {.PanelData = id}); });
    }

private:
    Text idText = Bind("idText");
    Text priceText = Bind("priceText");
    Image coinImg = Bind("coinImg");
    ButtonPro& actionBtn = Bind("actionBtn");
};

} // namespace UI
