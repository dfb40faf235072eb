/*
 * Declares the row of an invited player, with portrait, name and time, whose button leads to the
 * player's details.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "model/InviteRecords.h"

inline namespace UI {

/// One invited player.
class FriendInfo final : public Behaviour {
public:
    void Init(const MyFriendData& data);

private:
    Image friendHandImage = Bind("friendHandImage");
    Text friendNameText = Bind("friendNameText");
    Text lastTimeText = Bind("lastTimeText");
    ButtonPro& actionBtn = Bind("actionBtn");
};

} // namespace UI
