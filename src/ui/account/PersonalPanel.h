#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct PersonalPanelData : PanelDataBase {};

// Declared only, so far.
class PersonalPanel final : public Panel<PersonalPanelData> {
public:
    static constexpr std::string_view Name = "PersonalPanel";
};

} // namespace UI
