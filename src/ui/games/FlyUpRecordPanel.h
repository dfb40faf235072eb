#pragma once

#include "ui/games/GameRecordPanel.h"

inline namespace UI {

using FlyUpRecordPanelData = RoomGameData;

/// The island game's statistics, and the player's newest period.
class FlyUpRecordPanel final : public GameRecordPanel {
public:
    static constexpr std::string_view Name = "FlyUpRecordPanel";

private:
    void OnOpen() override;
    void ShowNewestPeriod();
    void OnLookTapped();

    Text recordTakeText = Bind("recordTakeText");
    Text recordGetText = Bind("recordGetText");
    FlyUpRecord& flyUpRecord = Bind("flyUpRecord");
    ButtonPro& lookBtn = Bind("lookBtn");
};

} // namespace UI
