/*
 * Asks for the size of a batch and starts refining. The chosen count drives the price and the
 * material tiles, and its upper limit comes from the server through MaxAlchemy. Confirm only sends
 * the request; the furnace animation, the refreshes and the closing wait for the success event.
 */
#include "ui/cultivation/SelectNumPanel.h"

#include "command/AlchemyCommands.h"
#include "command/PlayerCommands.h"
#include "core/tools/Screens.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/PagedList.h"
#include "engine/audio/AudioPlayer.h"
#include "model/AnimNames.h"
#include "ui/cultivation/RefiningDanPanel.h"
#include "ui/economy/ChooseMarketPanel.h"
#include "ui/home/MainPanel.h"

inline namespace UI {

REGISTER_PANEL(SelectNumPanel);

void SelectNumPanel::OpenFor(const PillInfoResp& pill) {
    PanelService::Open<SelectNumPanel>(PanelLayer::PopUI, {.id = pill.pillId, .panelData = pill});
}

void SelectNumPanel::OnOpen() {
    // Runs before the subscriptions, because it resets the count's range and the tile list that
    // they work on.
    ShowPill();
    InputComponent.CurValue.SubscribeWithValue(WhileShown(), [this](int count) { ShowCount(count); });
    GetModel<ConfigModel>().MaxAlchemy.SubscribeWithValue(WhileShown(),
                                                          [this](int most) { InputComponent.SetInputRange(0, most); });
    RegisterEvent<MyEventList::SubmitAlchemyEvent>(WhileShown(), [this] { OnRefiningStarted(); });
    sureBtn.OnClick(WhileShown(), [this] { Confirm(); });
    markBtn.OnClick(WhileShown(), [] { FadeToScreen<ChooseMarketPanel>(); });
    dtBtn.OnClick(WhileShown(), [this] {
        FadeToScreen<MainPanel>();
        ShrinkAndClose();
    });
    // The answer comes back through MaxAlchemy and widens the range set in ShowPill.
    SendCommand<MyCommandList::SubmitMaxAlchemyCommand>(Data().id);
}

void SelectNumPanel::ShowPill() {
    const PillInfoResp& pill = Data().panelData;
    coinImg.SetSprite(MyTools::GetMaterialImage(pill.PriceKind(), 1));
    MyTools::ShowItem(danImage, danBgImage, ItemKind::Pill, Data().id);
    danNameText.SetText(pill.pillTitle);

    // The list holds plain pointers to the tiles, so it is emptied before the tiles themselves are
    // cleared.
    _needMaterialList.clear();
    MyTools::ClearData(needMaterials);
    _tiles.Start(pill.propInfoResps, [this, pillId = pill.pillId](const PropInfoResp& material) {
        auto& tile = needMaterialsImage.Instantiate<UI::needMaterialsImage>(needMaterials);
        tile.Init(material, pillId);
        // Brings a new tile into line with the count already chosen; later changes reach it
        // through the list.
        tile.ChangeCount(InputComponent.CurValue.Value());
        _needMaterialList.push_back(&tile);
    });
    // Only 0 can be entered until a maximum is known.
    InputComponent.SetInputRange(0, 0);
}

/// The tiles count portions, one for each pill.
void SelectNumPanel::ShowCount(int count) {
    // The amount is for one pill: at 2.5 each, 4 pills cost 10. The product is made in Decimal and
    // turned into a double just for display.
    needCoinNumText.SetText(Format("x {0}", (Data().panelData.amount * count).ToDouble()));
    for (auto* tile : _needMaterialList)
        tile->ChangeCount(count);
}

void SelectNumPanel::Confirm() {
    const int count = InputComponent.CurValue.Value();
    // Also catches a confirmation before the maximum has arrived, when the count can only be 0.
    if (count == 0)
        return UIHelper::Alert(AlertType::Info, "炼制数量不能为0");
    SendCommand<MyCommandList::SubmitAlchemyCommand>(Data().id, count);
}

void SelectNumPanel::OnRefiningStarted() {
    AudioPlayer::PlaySound("炼丹");
    // The furnace screen need not exist, so the animation is skipped when there is none.
    if (auto* furnace = PanelService::Get<RefiningDanPanel>())
        furnace->PlayLianzhiAnim(lianzhiAnimName::lianzhi, true);
    UIHelper::Alert(AlertType::Info, "操作成功");
    // The furnace learns of the new batch through this record, which starts its countdown.
    SendCommand<MyCommandList::GetAlchemyInfoCommand>();
    SendCommand<MyCommandList::GetUserInfoCommand>();
    ShrinkAndClose();
}

} // namespace UI
