#include "ui/home/NavigationPanel.h"

#include "core/GameManage.h"
#include "core/OmbrelApp.h"
#include "core/UIManager.h"
#include "model/UserInfoModel.h"
#include "ui/cultivation/PetPanel.h"
#include "ui/cultivation/RefiningDanPanel.h"
#include "ui/economy/BalanceRecordPanel.h"
#include "ui/economy/ChooseMarketPanel.h"
#include "ui/economy/KnapsackPanel.h"
#include "ui/games/RankedPanel.h"
#include "ui/home/MainPanel.h"
#include "ui/social/UnionPanel.h"

inline namespace UI {

REGISTER_PANEL(NavigationPanel);

std::vector<NavigationPanel::Tab> NavigationPanel::BindTabs() const {
    return {{Bind("lsBtn"), Bind("lsChooseImg"), PetPanel::Name},
            {Bind("ldBtn"), Bind("ldChooseImg"), RefiningDanPanel::Name},
            {Bind("phbBtn"), Bind("phbChooseImg"), RankedPanel::Name},
            {Bind("dtBtn"), Bind("dtChooseImg"), MainPanel::Name},
            {Bind("jysBtn"), Bind("jysChooseImg"), ChooseMarketPanel::Name},
            {Bind("ghBtn"), Bind("ghChooseImg"), UnionPanel::Name},
            {Bind("bbBtn"), Bind("bbChooseImg"), KnapsackPanel::Name}};
}

void NavigationPanel::OnOpen() {
    Mark(MainPanel::Name);
    GetModel<UserInfoModel>().UserInfoDate.Subscribe(
        WhileShown(), [this](const UserInfo& user) { SetCoinData(user.beans, user.gemstone); });
    OnDebouncedClick(copperBtn, [] { PanelService::Open<BalanceRecordPanel>(PanelLayer::PopUI, {.CoinType = 0}); });
    OnDebouncedClick(stoneBtn, [] { PanelService::Open<BalanceRecordPanel>(PanelLayer::PopUI, {.CoinType = 1}); });
    for (const Tab& tab : _tabs)
        OnDebouncedClick(tab.button, [this, screen = tab.screen] { SwitchTo(screen); });
}

void NavigationPanel::OnDebouncedClick(ButtonPro& button, std::function<void()> listener) {
    button.OpenDebounce = true;
    button.OnClick(WhileShown(), std::move(listener));
}

void NavigationPanel::SwitchTo(std::string_view screen) {
    if (GameManage::CurPanel == screen)
        return;
    PanelService::HideAllLayerPanel(PanelLayer::Common);
    PanelService::Open(screen, PanelLayer::Common);
    Mark(screen);
}

void NavigationPanel::Mark(std::string_view screen) {
    for (const Tab& tab : _tabs)
        tab.marker.SetActive(tab.screen == screen);
}

void NavigationPanel::SetCoinData(Decimal beans, Decimal gemstone) {
    copperText.SetText(Format("{0}", beans));
    stoneText.SetText(Format("{0}", gemstone));
}

void NavigationPanel::PunchScaleCopperBtn() {
    Play(Tween::PunchScale(copperBtn.GetView(), 1.1, 0.2, 10, 1));
}

} // namespace UI
