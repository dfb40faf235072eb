/*
 * Shows the player's own VIP level with its expiry, and the description of the level picked in the
 * tabs. A pick stores the level and requests the configs; ShowLevels then finds the matching text
 * in the answer. A task requests the user's data at once and then hourly, which keeps the
 * remaining days current.
 */
#include "ui/economy/VipPanel.h"

#include "command/PlayerCommands.h"
#include "command/RewardCommands.h"
#include "core/tools/MyTools.h"

inline namespace UI {

REGISTER_PANEL(VipPanel);

namespace {

constexpr double SecondsPerHour = 3600;
constexpr std::int64_t MillisecondsPerDay = 86'400'000;

/// Nothing when the date names no hour.
std::string_view UpToTheHour(std::string_view date) {
    constexpr std::string_view hour = "时";
    const auto found = date.find(hour);
    // Cuts after the hour sign, adding its length in bytes so the character stays whole:
    // "1月2日15时30分" becomes "1月2日15时".
    return found == std::string_view::npos ? "" : date.substr(0, found + hour.size());
}

} // namespace

void VipPanel::OnOpen() {
    GetModel<UserInfoModel>().UserInfoDate.Subscribe(WhileShown(), [this](const auto& user) { ShowOwnLevel(user); });
    GetModel<ConfigModel>().VipConfigs.Subscribe(WhileShown(), [this](const auto& page) { ShowLevels(page.records); });
    // Tabs count from 0 and levels from 1, so the first tab asks for level 1.
    _btnList.OnPick(WhileShown(), [this](int index) { AskForLevel(index + 1); });

    _btnList.Choose(0);
    AskForLevel(1);
    // Ends an hourly loop left from an earlier opening; otherwise two would run side by side.
    StopAllTasks();
    StartTask(RefreshUserHourly());
}

void VipPanel::AskForLevel(int chosen) {
    // Stored before the request, because ShowLevels compares the answer with it. The request
    // itself does not name the level.
    vipLevel = chosen;
    SendCommand<MyCommandList::GetVipConfigCommand>(1);
}

Task VipPanel::RefreshUserHourly() {
    for (;;) {
        SendCommand<MyCommandList::GetUserInfoCommand>();
        co_await Wait(SecondsPerHour);
    }
}

void VipPanel::ShowOwnLevel(const UserInfo& user) {
    // The range keeps the index valid: level 1 lights marker 0, while a level of 0 lights none.
    if (user.vipLevel >= 1 && user.vipLevel <= Levels) {
        _markers.at(user.vipLevel - 1).SetActive(true);
        level = Format("vip{0}", user.vipLevel);
    }
    if (!user.endDate.empty()) {
        // The remaining time is in milliseconds, so 172,800,000 shows as 2 days.
        vipTimeText.SetText(Format("{0}于{1}到期，预计剩余{2}天", level, UpToTheHour(user.endDate),
                                   user.endTimes / MillisecondsPerDay));
    }
}

void VipPanel::ShowLevels(const std::vector<VipConfig>& configs) {
    for (int index = 0; index < std::ssize(configs); ++index) {
        // The text is matched by level, whereas the icons below go to the tabs by position in the
        // list.
        if (configs[index].level == vipLevel)
            vipInfoText.SetText(configs[index].content);
        if (index < Levels)
            StartTask(MyTools::LoadRemoteSprite(configs[index].iconUrl, _btnList[index].BtnImage()));
    }
}

} // namespace UI
