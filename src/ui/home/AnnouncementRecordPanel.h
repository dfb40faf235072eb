/*
 * Declares a pop-up that is handed its whole announcement on opening and so needs no request.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/ContentRecords.h"

inline namespace UI {

struct AnnouncementRecordPanelData : PanelDataBase {
    // Held by value, so it stays valid whatever becomes of the record it was copied from.
    AnnouncementData PanelData;
};

/// Shows one announcement.
class AnnouncementRecordPanel final : public PopUpPanel<AnnouncementRecordPanelData> {
public:
    static constexpr std::string_view Name = "AnnouncementRecordPanel";

private:
    void OnOpen() override;

    Text recordHeadlineText = Bind("recordHeadlineText");
    Text timeText = Bind("timeText");
    Text contentText = Bind("contentText");
    ScrollView dealScroll = Bind("dealScroll");
};

} // namespace UI
