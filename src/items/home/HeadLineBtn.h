/*
 * Fills one headline entry with its title and time, and makes its button open the whole
 * announcement.
 */
#pragma once

#include "core/UIManager.h"
#include "ui/home/AnnouncementRecordPanel.h"

inline namespace UI {

/// An announcement's headline, which opens it.
class HeadLineBtn final : public Behaviour {
public:
    void Init(const AnnouncementData& data) {
        headLineText.SetText(data.title);
        dayText.SetText(data.createTime);
        // The handler holds its own copy of the record, so it does not depend on the caller's data
        // after Init returns.
        HeadLineButn.SetClick(
            [data] { PanelService::Open<AnnouncementRecordPanel>(PanelLayer::PopUI, {.PanelData = data}); });
    }

private:
    Text headLineText = Bind("headLineText");
    Text dayText = Bind("dayText");
    ButtonPro& HeadLineButn = Bind("HeadLineButn");
};

} // namespace UI
