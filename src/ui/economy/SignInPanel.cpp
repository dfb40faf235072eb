/*
 * Shows the sign-in calendar, its progress bar and the milestone cells, all filled from one list
 * of days. Signing in and making up a missed day send commands; on success the list is requested
 * again, so the marks come from the server and are not set here.
 */
#include "ui/economy/SignInPanel.h"

#include "command/PlayerCommands.h"
#include "command/RewardCommands.h"
#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"

inline namespace UI {

REGISTER_PANEL(SignInPanel);

namespace {

constexpr double FirstMilestone = 7;
// The bar starts at the first milestone: 7 signed days give 0, 21 give (21 - 7) / 28 = 0.5.
constexpr double DaysAlongTheBar = 28;

void GetSignInConfig() {
    SendCommand<MyCommandList::GetSignInConfigListCommand>();
}

void ConfirmAndReload(std::string_view message) {
    UIHelper::Alert(AlertType::Success, message);
    // The new list passes through the subscription in OnOpen and redraws calendar, bar and
    // milestones.
    GetSignInConfig();
    SendCommand<MyCommandList::GetUserInfoCommand>();
}

} // namespace

void SignInPanel::OnOpen() {
    GetModel<ConfigModel>().SignInConfigs.Subscribe(WhileShown(), [this](const auto& page) {
        FillCalendar(page.records);
        FillMilestones(page.records);
    });
    RegisterEvent<MyEventList::UserSignEvent>(WhileShown(), [](const auto&) { ConfirmAndReload("签到成功"); });
    RegisterEvent<MyEventList::UserRepairSignEvent>(WhileShown(), [](const auto&) { ConfirmAndReload("补签成功"); });
    signInBtn.OnClick(WhileShown(), [] { SendCommand<MyCommandList::DoSignCommand>("1"); });
    repairBtn.OnClick(WhileShown(), [this] {
        Log::Debug("_repairDay --- {0}", _repairDay);
        SendCommand<MyCommandList::DoRepairSignCommand>(_repairDay);
    });
    GetSignInConfig();
}

void SignInPanel::FillCalendar(const std::vector<SignInConfig>& days) {
    // Removes the old cells first, since the calendar is filled again after each sign-in.
    MyTools::ClearData(Content);
    _days.Start(days, [this](const SignInConfig& day) { dayTemplate.Instantiate<SignInDaySell>(Content).Init(day); });
    Scroll.SetEmpty(days.empty());

    // Takes the first missed day in list order, so several gaps are made up one at a time. With
    // none missed the button is hidden and _repairDay is not used.
    const auto missed = std::ranges::find_if(days, &SignInConfig::IsMissed);
    repairBtn.SetActive(missed != days.end());
    if (missed != days.end())
        _repairDay = missed->days;

    const int dayCount = static_cast<int>(std::ranges::count_if(days, &SignInConfig::IsSigned));
    signInDayText.SetText(std::to_string(dayCount));
    // Fewer than 7 signed days would give a negative value, so it is clamped to an empty bar.
    progressImg.SetFill(std::clamp((dayCount - FirstMilestone) / DaysAlongTheBar, 0.0, 1.0));
}

void SignInPanel::FillMilestones(std::span<const SignInConfig> days) {
    std::size_t filled = 0;
    for (const SignInConfig& day : days) {
        // Milestones take the cells in list order; the size test drops those beyond the last cell,
        // where at() would throw.
        if (day.IsMilestone() && filled < _signInSellList.size())
            _signInSellList.at(filled++)->Init(day);
    }
}

} // namespace UI
