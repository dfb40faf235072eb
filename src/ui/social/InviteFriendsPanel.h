#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct InviteFriendsPanelData : PanelDataBase {};

// Declared only, so far.
class InviteFriendsPanel final : public Panel<InviteFriendsPanelData> {
public:
    static constexpr std::string_view Name = "InviteFriendsPanel";
};

} // namespace UI
