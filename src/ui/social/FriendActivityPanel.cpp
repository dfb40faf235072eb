#include "ui/social/FriendActivityPanel.h"

#include "command/InviteCommands.h"
#include "core/tools/UIHelper.h"
#include "core/tools/WaitCache.h"
#include "items/social/ActivityAward.h"

inline namespace UI {

REGISTER_PANEL(FriendActivityPanel);

void FriendActivityPanel::OnOpen() {
    GetModel<ConfigModel>().LachineConfigs.Subscribe(WhileShown(), [this](const auto& page) {
        _list.Fill<ActivityAward>(page);
        if (page.records.empty())
            return;
        _countdown.Stop();
        _countdown = StartTask(RunCountdown(page.records.back().remaining));
    });
    RegisterEvent<MyEventList::DoReceiveInviteEvent>(WhileShown(), [this] {
        UIHelper::Alert(AlertType::Success, "领取成功");
        _list.Refresh();
    });
    returnBtn.SetClick([this] { ShrinkAndClose(); });
    _list.Query([](int page) { SendCommand<MyCommandList::GetLaChinePageListCommand>(page); });
}

Task FriendActivityPanel::RunCountdown(std::int64_t milliseconds) {
    for (;; milliseconds -= 1000) {
        milliseconds = std::max<std::int64_t>(0, milliseconds);
        dayText.SetText(UIHelper::FormatCountdownDay(milliseconds));
        timeText.SetText(UIHelper::FormatCountdownTime(milliseconds));
        if (milliseconds == 0)
            co_return;
        co_await WaitCache::WaitForSeconds(1);
    }
}

} // namespace UI
