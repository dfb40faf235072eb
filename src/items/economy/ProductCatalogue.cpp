/*
 * Lists the tradable items and reports which one the player picks. Load sends a command and
 * touches no rows; these are rebuilt by Fill whenever the market model's ProductSelectList
 * notifies the subscription made in the constructor. A click on a row leads to Pick, which marks
 * the row and sends the choice over the EventBus.
 */
#include "items/economy/ProductCatalogue.h"

#include "command/MarketCommands.h"
#include "core/tools/MyTools.h"

inline namespace UI {
namespace {

class ChooseProductInfo final : public Behaviour {
public:
    void Init(const ProductSelectData& item) {
        danNameText.SetText(item.title);
        MyTools::ShowItem(danImg, danBgImg, item.Kind(), item.id);
    }

    // Public because the catalogue sets its click and keeps its address for the mark.
    ButtonPro& actionBtn = Bind("actionBtn");

private:
    Text danNameText = Bind("danNameText");
    Image danBgImg = Bind("danBgImg");
    Image danImg = Bind("danImg");
};

} // namespace

ProductCatalogue::ProductCatalogue(Behaviour& owner, bool isMarketMain) : _isMarketMain(isMarketMain), _rows(owner) {
    Scroll = owner.Bind("Scroll");
    Content = owner.Bind("Content");
    rowTemplate = owner.Bind("rowTemplate");
    // The subscription ends with the owner but captures this, so the catalogue must stay at the
    // same address for as long as the owner lives.
    GetModel<MarketModel>().ProductSelectList.Subscribe(owner.WhileAlive(), [this](const auto& items) { Fill(items); });
}

void ProductCatalogue::Load(const std::string& type) {
    SendCommand<MyCommandList::GetSelectProductListCommand>(type);
}

void ProductCatalogue::Fill(const std::vector<ProductSelectData>& items) {
    // The button pointers are dropped before the rows that hold the buttons are cleared, so Pick
    // cannot reach a button of a removed row.
    idBtnList.clear();
    MyTools::ClearData(Content);
    _rows.Start(items, [this](const ProductSelectData& item) {
        auto& row = rowTemplate.Instantiate<ChooseProductInfo>(Content);
        row.Init(item);
        row.actionBtn.SetClick([this, &row, item] { Pick(row.actionBtn, item); });
        idBtnList.push_back(&row.actionBtn);
    });
    Scroll.SetEmpty(items.empty());
    Scroll.ScrollToTop();
}

void ProductCatalogue::Pick(ButtonPro& button, const ProductSelectData& item) {
    // The marks of all listed buttons are reset first, which leaves the picked row as the one
    // marked.
    ButtonPro::ResetBtnHasNewState(idBtnList);
    button.SetHasNew(true);
    // A request type that does not parse as a number is sent as 0.
    EventBus::Send(MyEventList::ChooseProduct{
        .IsMain = _isMarketMain, .Type = ParseInt(item.requestType).value_or(0), .ID = item.id, .Title = item.title});
}

} // namespace UI
