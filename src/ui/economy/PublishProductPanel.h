/*
 * Declares the pop-up for publishing an order, for either market. The picked item is kept in two
 * fields, while count and price are read from their inputs when needed, so the proceeds, the
 * checks and the command work on the same values.
 */
#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"
#include "event/MarketEvents.h"
#include "items/economy/ProductCatalogue.h"
#include "model/MarketProductData.h"

inline namespace UI {

struct PublishProductPanelData : PanelDataBase {
    int MarketType = WantMarket;
};

/// Publishes an order of the player's own.
class PublishProductPanel final : public PopUpPanel<PublishProductPanelData> {
public:
    static constexpr std::string_view Name = "PublishProductPanel";

private:
    void OnOpen() override;
    void OnClose() override;
    void AddHandlers();
    void OnPicked(const MyEventList::ChooseProduct& pick);
    void ShowProceeds();
    void Submit();
    // Any market type other than ConsignMarket is treated as a want order.
    [[nodiscard]] bool IsConsign() const { return Data().MarketType == ConsignMarket; }
    // Parsed anew from the input at each call; 0 when the text is no number.
    [[nodiscard]] Decimal Price() const;
    /// What keeps the order from being published, or nothing.
    [[nodiscard]] std::string_view Objection() const;

    Text titleText = Bind("titleText");
    Text pickedText = Bind("pickedText");
    InputComponent& countInput = Bind("countInput");
    InputField priceInput = Bind("priceInput");
    View sellInfo = Bind("sellInfo");
    Text hasText = Bind("hasText");
    Text gasText = Bind("gasText");
    Text priceText = Bind("priceText");
    ButtonPro& sureBtn = Bind("sureBtn");
    // The index of a tab is sent to the catalogue as the type, so the order of names counts.
    TabGroup typeBtns{*this, {"materialsBtn", "danBtn", "debrisBtn"}};
    ProductCatalogue _catalogue{*this, false};
    int _curId = 0; ///< 0 until an item is picked
    // Set together with _curId by OnPicked, as the type in text form that the commands take.
    std::string _curType;
};

} // namespace UI
