#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct FriendActivityPanelData : PanelDataBase {};

/// The rewards for inviting players, and the time left to earn them.
class FriendActivityPanel final : public PopUpPanel<FriendActivityPanelData> {
public:
    static constexpr std::string_view Name = "FriendActivityPanel";

private:
    void OnOpen() override;
    Task RunCountdown(std::int64_t milliseconds);

    Text dayText = Bind("dayText");
    Text timeText = Bind("timeText");
    ButtonPro& returnBtn = Bind("returnBtn");
    PagedList _list{*this, {.threshold = 0.5, .rowTemplate = "friendActivityTemplate", .pageSize = 30}};
    Job _countdown;
};

} // namespace UI
