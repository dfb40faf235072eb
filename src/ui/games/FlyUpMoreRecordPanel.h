#pragma once

#include "ui/games/GameRecordPanel.h"

inline namespace UI {

using FlyUpMoreRecordPanelData = RoomGameData;

/// The player's periods in the island game, ten to a page.
class FlyUpMoreRecordPanel final : public GameRecordPanel {
public:
    static constexpr std::string_view Name = "FlyUpMoreRecordPanel";

private:
    void OnOpen() override;

    PagedList _list{*this, {.scrollToTop = false}};
};

} // namespace UI
