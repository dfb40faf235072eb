#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct HitCardRecordPanelData : PanelDataBase {};

/// The player's totals and periods in the punch-clock pool.
class HitCardRecordPanel final : public PopUpPanel<HitCardRecordPanelData> {
public:
    static constexpr std::string_view Name = "HitCardRecordPanel";

private:
    void OnOpen() override;

    Text putText = Bind("putText");
    Text awardText = Bind("awardText");
    Text timeText = Bind("timeText");
    Text dayText = Bind("dayText");
    PagedList _list{*this, {}};
};

} // namespace UI
