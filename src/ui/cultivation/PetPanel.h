#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct PetPanelData : PanelDataBase {};

// Declared only, so far.
class PetPanel final : public Panel<PetPanelData> {
public:
    static constexpr std::string_view Name = "PetPanel";
};

} // namespace UI
