/*
 * Runs the daily pool from the server's state: opening subscribes to the prices and the pool and
 * then asks for both. Each new pool goes through ShowPool, which fills the texts and lets the
 * status choose between staking and clocking in. A stake or a clock-in sends a command, and its
 * event asks for the pool and the user again, so the view follows the reply and no result is
 * worked out here. The price list and the further-stake flag are the state kept between a showing
 * and the next tap.
 */
#include "ui/games/HitCardPanel.h"

#include "command/PlayerCommands.h"
#include "command/PunchClockCommands.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/PagedList.h"
#include "engine/app/Log.h"
#include "ui/games/HitCardRecordPanel.h"
#include "ui/home/MainPanel.h"

inline namespace UI {

REGISTER_PANEL(HitCardPanel);

namespace {

// Fetches the pool and the user anew after a success. The new pool reaches ShowPool through the
// subscription, which also updates the buttons.
void ConfirmAndRefresh(std::string_view message) {
    UIHelper::Alert(AlertType::Success, message);
    SendCommand<MyCommandList::GetPunchClockInfoCommand>();
    SendCommand<MyCommandList::GetUserInfoCommand>();
}

} // namespace

void HitCardPanel::OnOpen() {
    auto& model = GetModel<PunchClockModel>();
    model.ClockPriceList.Subscribe(WhileShown(), [this](const auto& prices) { SetDropdown(prices); });
    model.ClockInfo.Subscribe(WhileShown(), [this](const auto& pool) { ShowPool(pool); });
    // The event's flag picks the message: set for a further stake, clear for a first sign-up.
    RegisterEvent<MyEventList::SubmitPunchClockEvent>(
        WhileShown(), [](const auto& event) { ConfirmAndRefresh(event.isCancel ? "投入成功" : "报名成功！"); });
    RegisterEvent<MyEventList::SubmitClockEvent>(WhileShown(), [](const auto&) { ConfirmAndRefresh("打卡成功！"); });

    applyBtn.OnClick(WhileShown(), [this] { Apply(); });
    clockBtn.OnClick(WhileShown(), [this] {
        LogChosenStake();
        SendCommand<MyCommandList::SubmitClockCommand>();
    });
    hitCardRecordBtn.OnClick(WhileShown(), [] { PanelService::Open<HitCardRecordPanel>(PanelLayer::PopUI); });

    // Requested last, when the subscriptions that show the answers are in place.
    SendCommand<MyCommandList::GetPunchClockPriceCommand>();
    SendCommand<MyCommandList::GetPunchClockInfoCommand>();
}

// Closing leads to the main panel, whichever panel this one was opened from.
void HitCardPanel::OnCloseClicked() {
    PanelService::Open<MainPanel>(PanelLayer::Common);
    ShrinkAndClose();
}

void HitCardPanel::SetDropdown(const std::vector<float>& prices) {
    // Starts afresh, since prices can arrive more than once and appending would repeat them. The
    // options and _priceList must keep the same order, because Apply uses the chosen option as an
    // index.
    _priceList.clear();
    _priceList.reserve(prices.size());
    for (const float price : prices)
        _priceList.push_back(Shown(price));
    countDown.SetOptions(_priceList);
}

void HitCardPanel::Apply() {
    LogChosenStake();
    // Before any prices arrive the list is empty, so even index 0 fails the test and nothing is
    // sent. std::ssize is signed, which keeps the comparison with an int free of conversions to
    // unsigned.
    if (const int index = countDown.Value(); index >= 0 && index < std::ssize(_priceList))
        SendCommand<MyCommandList::SubmitPunchClockCommand>(_priceList[index], _isCancel);
}

void HitCardPanel::LogChosenStake() const {
    Log::Debug("countDown.value -- {0}", countDown.Value());
}

void HitCardPanel::ShowPool(const ClockInfoData& pool) {
    divisionStoneNumText.SetText(Shown(pool.totalPrice));
    applyNumText.SetText(Format("{0}人已报名", pool.totalPunchClockNum));
    phaseText1.SetText(Format("第{0}期", pool.periods));
    putStoneText.SetText(Format("{0}灵石", pool.myselfMoney));
    ShowActions(pool);
    ShowHeads(pool.headList);
    ShowToday(pool);
}

// The named statuses each end in OfferStake or OfferClock, which show one action and hide the
// other. Returning the void call ends the case without a break.
void HitCardPanel::ShowActions(const ClockInfoData& pool) {
    switch (pool.status) {
    case ClockInfoData::MaySignUp: return OfferStake("我要报名", false);
    case ClockInfoData::SignedUp: return OfferStake("继续投入", true);
    case ClockInfoData::Waiting: return OfferClock("待打卡", false);
    case ClockInfoData::MayClockIn: return OfferClock("打卡", true);
    case ClockInfoData::ClockedIn:
    case ClockInfoData::ClockedInToo: return OfferClock("今日已打卡", false);
    case ClockInfoData::NotSignedUp: return OfferClock("未报名无法打卡", false);
    // For any other status both views follow IsOpen(), and the captions stay as they were last
    // set.
    default: unApply.SetActive(pool.IsOpen()); clockBtn.SetActive(pool.IsOpen());
    }
}

// The flag stored here is what the next Apply() sends, so the caption and the kind of stake change
// together.
void HitCardPanel::OfferStake(std::string_view caption, bool isFurtherStake) {
    unApply.SetActive(true);
    clockBtn.SetActive(false);
    applyText.SetText(caption);
    _isCancel = isFurtherStake;
}

// The button stays visible when clocking in is not due, so that its caption can give the reason,
// but it changes its image and takes no taps.
void HitCardPanel::OfferClock(std::string_view caption, bool isDue) {
    unApply.SetActive(false);
    clockBtn.SetActive(true);
    clockBtn.SetText(caption);
    clockBtn.BtnImage().SetSprite(isDue ? "Image/Task/btn_lv" : "Image/Task/btn_hui");
    clockBtn.SetInteractable(isDue);
}

void HitCardPanel::ShowHeads(const std::vector<std::string>& urls) {
    // The number of head controls is fixed. With five controls and three addresses the last two
    // are hidden, and addresses beyond the controls are not shown.
    for (std::size_t index = 0; index < headControls.size(); ++index) {
        HeadControl& head = *headControls[index];
        head.GetView().SetActive(index < urls.size());
        if (index < urls.size()) {
            Log::Debug("item --- {0}", urls[index]);
            head.SetHead(urls[index]);
        }
    }
}

void HitCardPanel::ShowToday(const ClockInfoData& pool) {
    // The background is switched even without today's figures, so those of an earlier pool do not
    // stay on view. The early return protects the dereference below.
    todayBg.SetActive(pool.todayInfo.has_value());
    if (!pool.todayInfo)
        return;
    const ClockTodayInfo& today = *pool.todayInfo;
    todayHead.SetHead(today.head);
    phaseText2.SetText(Format("第{0}期", pool.periods));
    nameText.SetText(today.nickName);
    divisionNumText.SetText(today.profit);
    hitCardNumText.SetText(Format("{0}人已打卡/{1}人未打卡", today.punchClockNum, today.noPunchClockNum));
}

} // namespace UI
