#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct EmailPanelData : PanelDataBase {};

// Declared only, so far.
class EmailPanel final : public Panel<EmailPanelData> {
public:
    static constexpr std::string_view Name = "EmailPanel";
};

} // namespace UI
