/*
 * Copies the announcement it is opened with into the texts.
 */
#include "ui/home/AnnouncementRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(AnnouncementRecordPanel);

void AnnouncementRecordPanel::OnOpen() {
    const AnnouncementData& notice = Data().PanelData;
    recordHeadlineText.SetText(notice.title);
    timeText.SetText(notice.createTime);
    contentText.SetMarkup(notice.content);
    // The scroll may still stand where the last reader left it.
    dealScroll.ScrollToTop();
}

} // namespace UI
