#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct AddEmpiricalValuePanelData : PanelDataBase {
    std::string type;
};

// Declared only, so far.
class AddEmpiricalValuePanel final : public Panel<AddEmpiricalValuePanelData> {
public:
    static constexpr std::string_view Name = "AddEmpiricalValuePanel";
};

} // namespace UI
