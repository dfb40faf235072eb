/*
 * Fills a friend's card from the record handed over on opening, with no request for the person's
 * data except the loading of the portrait.
 */
#include "ui/social/UserDetailsPanel.h"

#include "items/social/CopyButton.h"

inline namespace UI {

REGISTER_PANEL(UserDetailsPanel);

void UserDetailsPanel::OnOpen() {
    CopyOnClick(copyQqBtn, qqIdText);
    CopyOnClick(copyWxBtn, wxIdText);

    // A reference into the panel's own data, which saves copying the record.
    const MyFriendData& person = Data().PageData;
    StartTask(MyTools::LoadRemoteSprite(person.headImage, handImage));
    playerNameText.SetText(person.nickName);
    playerIdText.SetText("ID: " + person.inviteCode);
    qqIdText.SetText(person.qq);
    wxIdText.SetText(person.wx);
    vipNumberText.SetText(Format("VIP{0}", person.vipLevel));
    todayNumText.SetText(Format("{0}", person.dayPower));
    addNumText.SetText(Format("{0}", person.allPower));
}

} // namespace UI
