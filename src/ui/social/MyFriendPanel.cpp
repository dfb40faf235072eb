/*
 * Shows who invited the player and a paged list of direct or indirect friends. A tab or a search
 * starts a new list query, whose pages are requested by command and come back through the model's
 * MyFriendList. Buttons and tabs are wired once in OnInit, while the model subscriptions last for
 * one showing and are made anew in OnOpen.
 */
#include "ui/social/MyFriendPanel.h"

#include "command/InviteCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "items/social/CopyButton.h"
#include "items/social/FriendInfo.h"
#include "items/social/PublicId.h"
#include "ui/social/FriendActivityPanel.h"
#include "ui/social/InviteFriendsPanel.h"

inline namespace UI {

REGISTER_PANEL(MyFriendPanel);

void MyFriendPanel::OnInit() {
    _btnList.UseSprites("Image/myFriend/choose", "Image/myFriend/unChoose");
    _btnList.OnPick(WhileAlive(), [this](int tab) { ShowTab(tab); });
    UIHelper::LimitInputLength(searchIdInput, PublicIdLength);
    searchBtn.SetClick([this] { Search(searchIdInput.GetText()); });
    inviteBtn.SetClick([] { PanelService::Open<InviteFriendsPanel>(PanelLayer::PopUI); });
    inviteActiveBtn.SetClick([] { PanelService::Open<FriendActivityPanel>(PanelLayer::PopUI); });
    CopyOnClick(copyQqBtn, qqIdText);
    CopyOnClick(copyWxBtn, wxIdText);
}

void MyFriendPanel::OnOpen() {
    auto& model = GetModel<UserInfoModel>();
    model.UserInfoDate.Subscribe(WhileShown(), [this](const UserInfo& user) { ShowInviter(user); });
    model.MyFriendList.Subscribe(WhileShown(), [this](const auto& page) { _list.Fill<FriendInfo>(page); });
    SendCommand<MyCommandList::GetUserInfoCommand>();
    _btnList.Choose(0);
    ShowTab(0);
}

void MyFriendPanel::ShowTab(int tab) {
    // Tab 0 asks for type "1" and tab 1 for "0". The type must be set before the search that uses
    // it.
    _type = tab == 0 ? "1" : "0";
    Search("");
}

void MyFriendPanel::Search(const std::string& inviteCode) {
    // Page requests keep their own copy of the code but read _type from the panel.
    _list.Query([this, inviteCode](int page) {
        SendCommand<MyCommandList::GetMyFriendBottomCommand>(page, _type, inviteCode);
    });
}

void MyFriendPanel::ShowInviter(const UserInfo& user) {
    noInvitenText.SetActive(!user.recommendInvite);
    inviteInfo.SetActive(user.recommendInvite.has_value());
    // Stops the former load, so that a slower, older picture cannot replace the new inviter's.
    _headLoad.Stop();
    _headLoad = StartTask(MyTools::LoadRemoteSprite(user.recommendHeadImg, handImage));
    inviterNameText.SetText(user.recommendNickName);
    idText.SetText(Format("ID:{0}", user.recommendInvite));
    qqIdText.SetText(user.recommendQq);
    wxIdText.SetText(user.recommendWx);
}

} // namespace UI
