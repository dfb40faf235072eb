/*
 * Fills the row of an invited player and opens that player's details on a tap. The portrait loads
 * in a task of its own, so the texts do not wait for it.
 */
#include "items/social/FriendInfo.h"

#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "ui/social/UserDetailsPanel.h"

inline namespace UI {

void FriendInfo::Init(const MyFriendData& data) {
    StartTask(MyTools::LoadRemoteSprite(data.headImage, friendHandImage));
    friendNameText.SetText(data.nickName);
    lastTimeText.SetText(data.createTime);
    actionBtn.SetClick([data] { PanelService::Open<UserDetailsPanel>(PanelLayer::PopUI, {.PageData = data}); });
}

} // namespace UI
