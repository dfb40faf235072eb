#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct TaskPanelData : PanelDataBase {};

// Declared only, so far.
class TaskPanel final : public Panel<TaskPanelData> {
public:
    static constexpr std::string_view Name = "TaskPanel";
};

} // namespace UI
