/*
 * Declares a pop-up that shows announcements through one paged list.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct AnnouncementListPanelData : PanelDataBase {};

/// The announcements, ten to a page.
class AnnouncementListPanel final : public PopUpPanel<AnnouncementListPanelData> {
public:
    static constexpr std::string_view Name = "AnnouncementListPanel";

private:
    void OnOpen() override;

    // Gets the panel while it is still being built.
    PagedList _list{*this, {.rowTemplate = "HeadLineBtn"}};
};

} // namespace UI
