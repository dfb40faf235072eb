#pragma once

#include "ui/games/RoomGamePanel.h"

inline namespace UI {

using GodBodyPanelData = RoomGameData;

/// The realm game: after the storm a guardian appears in each of the nine realms that holds, and a demon in the others.
class GodBodyPanel final : public RoomGamePanel {
public:
    static constexpr std::string_view Name = "GodBodyPanel";

    GodBodyPanel();

private:
    void ShowPeriod(const GameInfoData& period, std::optional<int> countdown) override;
    [[nodiscard]] Vec2 RandomPlace(Vec2 roomSize) const override;
    Task Strike() override;
    void HideStrike() override;
    void OpenRecords() override;

    /// Returns how many realms have fallen.
    int RaiseShields();
    void HideShields();

    std::vector<View> baohuzhaoList = Bind("baohuzhaoList");
    std::vector<Skeleton> shenzun = Bind("shenzun");
    std::vector<Skeleton> yaodao = Bind("yaodao");
    Skeleton shandian = Bind("shandian");
    View busibumie = Bind("busibumie");
    Text volumeText = Bind("volumeText");
    Text nowRewardText = Bind("nowRewardText");
    Text nowPersonNumText = Bind("nowPersonNumText");
};

} // namespace UI
