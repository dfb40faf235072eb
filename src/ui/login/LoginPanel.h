#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct LoginPanelData : PanelDataBase {};

// Declared only, so far.
class LoginPanel final : public Panel<LoginPanelData> {
public:
    static constexpr std::string_view Name = "LoginPanel";
};

} // namespace UI
