/*
 * Declares the card of one friend, whose texts and portrait are filled once on opening. The opener
 * supplies the whole record, so the card does not follow later changes in the friend list.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/InviteRecords.h"

inline namespace UI {

struct UserDetailsPanelData : PanelDataBase {
    // Held by value, so the card does not depend on the list row it came from.
    MyFriendData PageData;
};

/// One friend's card.
class UserDetailsPanel final : public PopUpPanel<UserDetailsPanelData> {
public:
    static constexpr std::string_view Name = "UserDetailsPanel";

private:
    void OnOpen() override;

    Image handImage = Bind("handImage");
    Text playerNameText = Bind("playerNameText");
    Text playerIdText = Bind("playerIdText");
    Text qqIdText = Bind("qqIdText");
    Text wxIdText = Bind("wxIdText");
    Text vipNumberText = Bind("vipNumberText");
    Text todayNumText = Bind("todayNumText");
    Text addNumText = Bind("addNumText");
    ButtonPro& copyQqBtn = Bind("copyQqBtn");
    ButtonPro& copyWxBtn = Bind("copyWxBtn");
};

} // namespace UI
