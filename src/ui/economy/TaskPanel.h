#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"

inline namespace UI {

struct TaskPanelData : PanelDataBase {};

/// The daily tasks and the novice tasks.
class TaskPanel final : public PopUpPanel<TaskPanelData> {
public:
    static constexpr std::string_view Name = "TaskPanel";

private:
    void OnOpen() override;
    void GetTaskConfig(int type);

    /// A tab's index is its type of task.
    TabGroup _btnList{*this, {"dayTaskBtn", "rookieTaskBtn"}};
    PagedList _list{*this, {.threshold = 0.5}};
};

} // namespace UI
