#pragma once

#include "ui/games/GameRecordPanel.h"

inline namespace UI {

using GodBodyRecordPanelData = RoomGameData;

/// The realm game's statistics, and the player's periods, ten to a page.
class GodBodyRecordPanel final : public GameRecordPanel {
public:
    static constexpr std::string_view Name = "GodBodyRecordPanel";

private:
    void OnOpen() override;

    Text joinNumText = Bind("joinNumText");
    Text getNumText = Bind("getNumText");
    PagedList _list{*this, {.scrollToTop = false, .rowTemplate = "godBodyRecord"}};
};

} // namespace UI
