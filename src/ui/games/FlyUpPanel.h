#pragma once

#include "items/home/Announcement.h"
#include "ui/games/RoomGamePanel.h"

inline namespace UI {

using FlyUpPanelData = RoomGameData;

/// The island game: lightning feints at five islands, and then shatters the shields of those it has chosen.
class FlyUpPanel final : public RoomGamePanel {
public:
    static constexpr std::string_view Name = "FlyUpPanel";

    FlyUpPanel();

private:
    void OnCreate() override;
    void ShowPeriod(const GameInfoData& period, std::optional<int> countdown) override;
    [[nodiscard]] Vec2 RandomPlace(Vec2 roomSize) const override;
    Task Strike() override;
    void HideStrike() override;
    void OpenRecords() override;

    Task Feint(double litSeconds, double darkSeconds);
    /// Lightning falls on these islands, which raise their shields.
    void LightUp(const std::function<bool(int room)>& isHit, double force);
    /// Shows the view of each island that `isShown` accepts, and hides the others.
    template <class Views>
    void ShowOn(const Views& views, const std::function<bool(int room)>& isShown) const;

    std::vector<View> baohuzhaoList = Bind("baohuzhaoList");
    std::vector<View> baohuzhaoPoSuiList = Bind("baohuzhaoPoSuiList");
    std::vector<Skeleton> shibaiList = Bind("shibaiList");
    std::vector<View> shandianList = Bind("shandianList");
    Text countText = Bind("countText");
    Announcement& _announcement = Bind("Announcement");
};

} // namespace UI
