/*
 * Shows the player's invite code, name and QR code from the user model as it stands on opening.
 * Nothing subscribes to later changes, so a new invite address shows after the panel is opened
 * again.
 */
#include "ui/social/InviteFriendsPanel.h"

#include "core/OmbrelApp.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"
#include "engine/device/Device.h"
#include "model/UserInfoModel.h"

inline namespace UI {

REGISTER_PANEL(InviteFriendsPanel);

void InviteFriendsPanel::OnOpen() {
    const UserInfo& user = GetModel<UserInfoModel>().UserInfoDate.Value();
    inviteIdText.SetText(user.inviteCode);
    userNameText.SetText("邀请人：" + user.nickName);
    QRcode.SetSprite(MyTools::GenerateQRCode(user.inviteAddress, 256, 256));
    // Holds its own copy of the address, so a later click does not depend on the model's
    // reference.
    copyBtn.SetClick([address = user.inviteAddress] {
        MyTools::CopyToClipboard(address);
        UIHelper::Alert(AlertType::Success, "复制成功!");
    });
    saveBtn.SetClick([this] { StartTask(SaveQrCode()); });
}

Task InviteFriendsPanel::SaveQrCode() {
    // Lets the click handler return before the picture is encoded and written.
    co_await NextFrame();
    // An empty address has no code.
    const Sprite code = QRcode.GetSprite();
    // Without a code the gallery is not asked at all. Both failures share the else branch, where
    // the log tells them apart.
    if (code &&
        Device::Current().GetGallery().SaveToAlbum(code.EncodePng(), "MyAppScreenshots", "Screenshot_{0}.png")) {
        Log::Debug("Screenshot saved to gallery!");
        UIHelper::Alert(AlertType::Success, "图片保存成功!");
    } else {
        Log::Warning("{0}", code ? "Permission denied to save screenshot to gallery." : "There is no QR code to save.");
        UIHelper::Alert(AlertType::Error, "图片保存失败!");
    }
}

} // namespace UI
