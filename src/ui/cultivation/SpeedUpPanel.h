#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/AlchemyRecords.h"

inline namespace UI {

struct SpeedUpPanelData : PanelDataBase {
    AlchemyInfo panelData;
    std::int64_t times = 0; ///< milliseconds left when it was opened
};

/// Ends a refining early, for spirit stones or an advert.
class SpeedUpPanel final : public PopUpPanel<SpeedUpPanelData> {
public:
    static constexpr std::string_view Name = "SpeedUpPanel";

private:
    void OnOpen() override;
    void ShowPrices(const HastenInfo& prices);
    Task RunCountdown(std::int64_t milliseconds, double stonesPerMinute);

    Text remainTimeText = Bind("remainTimeText");
    ButtonPro& iconBtn = Bind("iconBtn");
    Text neediconNumText = Bind("neediconNumText");
    Text stoneExplainText = Bind("stoneExplainText");
    ButtonPro& advertisingBtn = Bind("advertisingBtn");
    Text residueText = Bind("residueText");
    Text lookText = Bind("lookText");

    Job _countdown;
};

} // namespace UI
