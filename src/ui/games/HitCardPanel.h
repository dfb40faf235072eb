#pragma once

#include "core/widgets/HeadControl.h"
#include "core/widgets/PopUpPanel.h"
#include "model/PunchClockRecords.h"

inline namespace UI {

struct HitCardPanelData : PanelDataBase {};

/// The daily punch-clock pool. The server's status decides whether the player may stake or clock in.
class HitCardPanel final : public PopUpPanel<HitCardPanelData> {
public:
    static constexpr std::string_view Name = "HitCardPanel";

private:
    void OnOpen() override;
    void OnCloseClicked() override;

    void SetDropdown(const std::vector<float>& prices);
    void Apply();
    void LogChosenStake() const;

    void ShowPool(const ClockInfoData& pool);
    void ShowActions(const ClockInfoData& pool);
    void OfferStake(std::string_view caption, bool isFurtherStake);
    void OfferClock(std::string_view caption, bool isDue);
    void ShowHeads(const std::vector<std::string>& urls);
    void ShowToday(const ClockInfoData& pool);

    ButtonPro& hitCardRecordBtn = Bind("hitCardRecordBtn");
    ButtonPro& clockBtn = Bind("clockBtn");
    ButtonPro& applyBtn = Bind("applyBtn");
    View unApply = Bind("unApply");
    DropDown countDown = Bind("countDown");
    std::vector<HeadControl*> headControls = Bind("headControls");
    Text divisionStoneNumText = Bind("divisionStoneNumText");
    Text applyNumText = Bind("applyNumText");
    Text phaseText1 = Bind("phaseText1");
    Text putStoneText = Bind("putStoneText");
    Text applyText = Bind("applyText");
    View todayBg = Bind("todayBg");
    HeadControl& todayHead = Bind("todayHead");
    Text phaseText2 = Bind("phaseText2");
    Text nameText = Bind("nameText");
    Text divisionNumText = Bind("divisionNumText");
    Text hitCardNumText = Bind("hitCardNumText");

    std::vector<std::string> _priceList; ///< each stake as it is both listed and sent
    bool _isCancel = false;              ///< the next stake adds to an earlier one
};

} // namespace UI
