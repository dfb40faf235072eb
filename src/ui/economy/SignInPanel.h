#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct SignInPanelData : PanelDataBase {};

// Declared only, so far.
class SignInPanel final : public Panel<SignInPanelData> {
public:
    static constexpr std::string_view Name = "SignInPanel";
};

} // namespace UI
