/*
 * Shows the tasks of the picked tab in a paged list. A claimed reward refreshes that list and the
 * user's data.
 */
#include "ui/economy/TaskPanel.h"

#include "command/PlayerCommands.h"
#include "command/RewardCommands.h"
#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"
#include "items/economy/TaskRecord.h"

inline namespace UI {

REGISTER_PANEL(TaskPanel);

void TaskPanel::OnOpen() {
    GetModel<ConfigModel>().TaskConfigs.Subscribe(WhileShown(),
                                                  [this](const auto& page) { _list.Fill<TaskRecord>(page); });
    RegisterEvent<MyEventList::DoFinishTaskEvent>(WhileShown(), [this](const auto&) {
        Log::Debug("领取任务奖励成功！");
        UIHelper::Alert(AlertType::Success, "领取任务奖励成功!");
        _list.Refresh();
        SendCommand<MyCommandList::GetUserInfoCommand>();
    });
    _btnList.OnPick(WhileShown(), [this](int type) { GetTaskConfig(type); });
    // Choosing marks the tab; the request for its tasks is made separately below.
    _btnList.Choose(0);
    GetTaskConfig(0);
}

void TaskPanel::GetTaskConfig(int type) {
    // The list supplies the page number, and the type is captured by value because the request is
    // run again for refreshes.
    _list.Query([type](int page) { SendCommand<MyCommandList::GetTaskConfigListCommand>(page, std::to_string(type)); });
}

} // namespace UI
