/*
 * Publishes a want or consignment order. A pick in the catalogue stores the item and asks how many
 * the player holds; the answer arrives through ProductCount and, for a consignment, limits the
 * count. Changes of count, price or fee recompute the proceeds. Submit sends the order only if
 * Objection finds nothing against it.
 */
#include "ui/economy/PublishProductPanel.h"

#include "command/MarketCommands.h"
#include "core/tools/UIHelper.h"
#include "model/ConfigModel.h"
#include "model/UserInfoModel.h"

inline namespace UI {
namespace {

// Caps the count of a want order, which no stock limits.
constexpr int LargestWantOrder = 10000;

} // namespace

REGISTER_PANEL(PublishProductPanel);

void PublishProductPanel::OnOpen() {
    GetModel<MarketModel>().ProductCount.Set(0); // an answer may have come after the last pop-up was closed
    AddHandlers();
    titleText.SetText(IsConsign() ? "发布寄售" : "发布求购");
    sellInfo.SetActive(IsConsign());
    priceInput.SetText("0");
    // A consignment gets its range from the held count instead, in the subscription made by
    // AddHandlers.
    if (!IsConsign())
        countInput.SetInputRange(0, LargestWantOrder);
    // Loads the catalogue with no type given, as no tab has been picked yet.
    ProductCatalogue::Load("");
}

void PublishProductPanel::OnClose() {
    // The next pop-up is told of a held count only if that is a change.
    GetModel<MarketModel>().ProductCount.Set(0);
}

void PublishProductPanel::AddHandlers() {
    typeBtns.OnPick(WhileShown(), [](int type) { ProductCatalogue::Load(std::to_string(type)); });
    EventBus::Register<MyEventList::ChooseProduct>(WhileShown(),
                                                   [this](const MyEventList::ChooseProduct& pick) { OnPicked(pick); });
    GetModel<MarketModel>().ProductCount.SubscribeWithValue(WhileShown(), [this](int held) {
        hasText.SetText(Format("{0}", held));
        // The range follows the stock: with 3 held, the count runs from 0 to 3, and with none it
        // stays at 0.
        if (IsConsign())
            countInput.SetInputRange(0, held);
    });
    GetModel<ConfigModel>().SealFeeConfig.SubscribeWithValue(WhileShown(), [this](int fee) {
        gasText.SetText(Format("{0}%", fee));
        ShowProceeds();
    });
    countInput.CurValue.Subscribe(WhileShown(), [this](int) { ShowProceeds(); });
    priceInput.OnValueChanged(WhileShown(), [this](const auto&) { ShowProceeds(); });
    sureBtn.OnClick(WhileShown(), [this] { Submit(); });
}

void PublishProductPanel::OnPicked(const MyEventList::ChooseProduct& pick) {
    // Picks marked as main belong to the market board, which listens to the same event.
    if (pick.IsMain)
        return;
    _curId = pick.ID;
    _curType = std::to_string(pick.Type);
    pickedText.SetText(pick.Title); // its mark in the catalogue goes with the next tab
    // The answer is not used here; it sets ProductCount, which the subscription above turns into
    // text and range.
    SendCommand<MyCommandList::GetProductNumCommand>(std::to_string(_curId), _curType, "");
}

void PublishProductPanel::ShowProceeds() {
    const int fee = GetModel<ConfigModel>().SealFeeConfig.Value();
    // Without a positive price there is nothing to compute, so a plain 0 is shown.
    priceText.SetText(Price() > 0 ? Format("{0}", ProceedsAfterFee(Price(), countInput.CurValue.Value(), fee)) : "0");
}

Decimal PublishProductPanel::Price() const {
    // Text that is no number counts as 0, which Objection then refuses as a missing price.
    return Decimal::Parse(priceInput.GetText()).value_or(0);
}

std::string_view PublishProductPanel::Objection() const {
    const int count = countInput.CurValue.Value();
    // The checks run in order and the first that fails gives the message, so the player sees one
    // objection at a time.
    if (_curId == 0)
        return "请选择寄售物品";
    if (Price() <= 0)
        return "价格不能为0";
    if (count == 0)
        return "数量不能为0";
    // Compares with the latest count received: 5 offered with 3 held is refused.
    if (IsConsign() && GetModel<MarketModel>().ProductCount.Value() < count)
        return "数量不能大于库存数量";
    // The full cost must be covered: 100 pieces at 2.5 need 250 stones, so a balance of 200 is
    // refused and one of exactly 250 passes.
    if (!IsConsign() && Price() * count > GetModel<UserInfoModel>().UserInfoDate->gemstone)
        return "余额不足";
    return {};
}

void PublishProductPanel::Submit() {
    if (const auto objection = Objection(); !objection.empty())
        return UIHelper::Alert(AlertType::Info, objection);
    if (IsConsign())
        SendCommand<MyCommandList::DoConsignCommand>(_curId, countInput.CurValue.Value(), Price(), _curType);
    else
        SendCommand<MyCommandList::DoWantCommand>(_curId, countInput.CurValue.Value(), Price(), _curType);
    // Closes without waiting for the answer; MarketPanel announces the success when the event
    // arrives.
    ShrinkAndClose();
}

} // namespace UI
