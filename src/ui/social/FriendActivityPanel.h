#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct FriendActivityPanelData : PanelDataBase {};

// Declared only, so far.
class FriendActivityPanel final : public Panel<FriendActivityPanelData> {
public:
    static constexpr std::string_view Name = "FriendActivityPanel";
};

} // namespace UI
