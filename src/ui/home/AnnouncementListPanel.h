#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct AnnouncementListPanelData : PanelDataBase {};

// Declared only, so far.
class AnnouncementListPanel final : public Panel<AnnouncementListPanelData> {
public:
    static constexpr std::string_view Name = "AnnouncementListPanel";
};

} // namespace UI
