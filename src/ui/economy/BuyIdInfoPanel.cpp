/*
 * Shows one ID with its price and the matching balance, and sends the purchase. The click leaves
 * the panel open; it closes when UserBuyIdEvent reports a purchase.
 */
#include "ui/economy/BuyIdInfoPanel.h"

#include "command/WalletCommands.h"
#include "core/tools/MyTools.h"
#include "model/ItemKind.h"

inline namespace UI {

REGISTER_PANEL(BuyIdInfoPanel);

void BuyIdInfoPanel::OnOpen() {
    idNumberText.SetText(Data().PanelData.num);
    // A type that maps to no coin fills in neither price nor balance.
    if (const auto coin = ItemKind::CoinOf(Data().PanelData.type))
        ShowPrice(*coin);

    sureBtn.OnClick(WhileShown(),
                    [this] { SendCommand<MyCommandList::DoBuyNiceIdCommand>(std::to_string(Data().PanelData.id)); });
    RegisterEvent<MyEventList::UserBuyIdEvent>(WhileShown(), [this](const auto&) { ShrinkAndClose(); });
}

void BuyIdInfoPanel::ShowPrice(int coin) {
    const bool isCopper = coin == ItemKind::CopperCoins;
    const UserInfo& user = GetModel<UserInfoModel>().UserInfoDate.Value();
    const std::string price = Format("{0}{1}", Data().PanelData.price, isCopper ? "铜币" : "灵石");
    unitPriceText.SetText(price);
    // One ID is bought at a time, so the total equals the unit price.
    totalPriceText.SetText(price);
    surplusNumberText.SetText(Shown(isCopper ? user.beans : user.gemstone));
    coinImg.SetSprite(MyTools::GetMaterialImage(coin, 1));
}

} // namespace UI
