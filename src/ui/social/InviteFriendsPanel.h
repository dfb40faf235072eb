#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct InviteFriendsPanelData : PanelDataBase {};

/// The player's invitation, as a link to copy and a QR code to save.
class InviteFriendsPanel final : public PopUpPanel<InviteFriendsPanelData> {
public:
    static constexpr std::string_view Name = "InviteFriendsPanel";

private:
    void OnOpen() override;
    Task SaveQrCode();

    Text inviteIdText = Bind("inviteIdText");
    Text userNameText = Bind("userNameText");
    Image QRcode = Bind("QRcode");
    ButtonPro& copyBtn = Bind("copyBtn");
    ButtonPro& saveBtn = Bind("saveBtn");
};

} // namespace UI
