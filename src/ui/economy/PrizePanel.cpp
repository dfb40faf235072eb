/*
 * Runs the lottery screen. The models supply balance, prices and prize board; Draw checks the
 * balance, locks both draw buttons and sends the command. The answer comes back as an event, on
 * which FinishDraw plays the animation, opens the prize pop-up and unlocks the buttons. The idle
 * animation starts again when that pop-up calls PlayIdle.
 */
#include "ui/economy/PrizePanel.h"

#include "command/LotteryCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "engine/audio/AudioPlayer.h"
#include "items/economy/danBgImg.h"
#include "model/AnimNames.h"
#include "ui/economy/BalanceRecordPanel.h"
#include "ui/economy/PrizeGetPanel.h"
#include "ui/economy/PrizeRecordPanel.h"
#include "ui/home/MainPanel.h"

inline namespace UI {

REGISTER_PANEL(PrizePanel);

namespace {

// How long the draw animation has the screen before the prizes cover it.
constexpr double DrawSeconds = 2;
// A refused draw keeps the buttons locked for this long.
constexpr double SecondsAfterRefusal = 2.5;

float ToFloat(Decimal amount) {
    return static_cast<float>(amount.ToDouble());
}

void OpenBalance(int coinType) {
    PanelService::Open<BalanceRecordPanel>(PanelLayer::PopUI, {.CoinType = coinType});
}

} // namespace

void PrizePanel::OnOpen() {
    // Subscribes before the requests below are sent, so that their answers find a listener.
    FollowModels();
    RegisterEvent<MyEventList::DoLotteryEvent>(WhileShown(), [this](const auto& answer) {
        // Asked for after a refusal too, which brings the shown balance in line with the server's.
        SendCommand<MyCommandList::GetUserInfoCommand>();
        StartTask(FinishDraw(answer));
    });
    // The type string tells the server which draw is meant, and the price beside it serves just
    // the local balance check; the two must be kept in step.
    oneBtn.OnClick(WhileShown(), [this] { Draw("0", oneStoneNum); });
    allBtn.OnClick(WhileShown(), [this] { Draw("1", allStoneNum); });
    copperBtn.OnClick(WhileShown(), [] { OpenBalance(ItemKind::CopperCoins); });
    stoneBtn.OnClick(WhileShown(), [] { OpenBalance(ItemKind::SpiritStones); });
    recordBtn.OnClick(WhileShown(), [] { PanelService::Open<PrizeRecordPanel>(PanelLayer::PopUI); });
    closeBtn.OnClick(WhileShown(), [this] {
        PanelService::Open<MainPanel>(PanelLayer::Common);
        CloseSelf();
    });

    SendCommand<MyCommandList::GetIndexConfigCommand>();
    SendCommand<MyCommandList::GetLotteryPriceConfigCommand>();
    PlayIdle();
}

void PrizePanel::FollowModels() {
    GetModel<UserInfoModel>().UserInfoDate.SubscribeWithValue(WhileShown(), [this](const UserInfo& user) {
        // Kept as a number next to the text, because Draw compares it with the price.
        stoneNum = ToFloat(user.gemstone);
        copperText.SetText(Shown(user.beans));
        stoneText.SetText(Shown(user.gemstone));
    });
    auto& config = GetModel<ConfigModel>();
    config.LotteryConfigs.Subscribe(WhileShown(), [this](const auto& prizes) {
        danBgImg::Fill(_tiles, content, tileTemplate, prizes);
        Scroll.SetEmpty(prizes.empty());
    });
    config.LotteryPriceConfig.Subscribe(WhileShown(), [this](const LotteryPriceConfig& prices) {
        oneStoneNum = ToFloat(prices.one);
        allStoneNum = ToFloat(prices.many);
        oneNumberText.SetText(Shown(prices.one));
        allNumberText.SetText(Shown(prices.many));
    });
}

void PrizePanel::PlayIdle() {
    tanbao.Loop(tanbaoAnimName::daiji);
}

void PrizePanel::Draw(const std::string& type, float price) {
    // A balance equal to the price is enough: 100 stones pay for a draw at 100, 99 do not. The
    // test spares a request.
    if (stoneNum < price) {
        UIHelper::Alert(AlertType::Info, "灵石不足");
        return;
    }
    // Locked before sending, so a second tap cannot start another draw. FinishDraw does the
    // unlocking, so the next draw waits for a DoLotteryEvent, be it a success or a refusal.
    AllowDraws(false);
    SendCommand<MyCommandList::DoLotteryCommand>(type);
}

// Each answer frees the buttons only once: a second timer could free them in the middle of the next draw.
Task PrizePanel::FinishDraw(MyEventList::DoLotteryEvent answer) {
    if (answer.IsSuccess) {
        tanbao.PlayOnce(tanbaoAnimName::chouka);
        AudioPlayer::PlaySound("探宝");
        co_await Wait(DrawSeconds);
        // Opened after the wait, so that the prizes do not cover the animation.
        PanelService::Open<PrizeGetPanel>(PanelLayer::PopUI, {.isAll = !answer.IsOne});
    } else {
        co_await Wait(SecondsAfterRefusal);
    }
    AllowDraws(true);
}

void PrizePanel::AllowDraws(bool isAllowed) {
    oneBtn.SetInteractable(isAllowed);
    allBtn.SetInteractable(isAllowed);
}

} // namespace UI
