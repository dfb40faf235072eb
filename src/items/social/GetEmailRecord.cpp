/*
 * Fills a mail row from one record, for mail in either direction. Init picks the icon, the line
 * that names the other party and the contents, and handles the collect button only where the
 * template has one. An unknown type or state raises an alert, and the rest of the row is still
 * filled.
 */
#include "items/social/GetEmailRecord.h"

#include "command/MailCommands.h"
#include "core/tools/UIHelper.h"
#include "engine/scene/Markup.h"

inline namespace UI {

namespace {

std::string StressedId(const std::string& inviteCode) {
    // The code goes into markup, so it is escaped first; a "<" in it could otherwise be read as
    // the start of a tag.
    return Format("(<color=#8D341C><b>ID:{0}</b></color>)", EscapeMarkup(inviteCode));
}

} // namespace

void GetEmailRecord::Init(const UserMailRecord& record, bool isGet) {
    ShowIcon(record);
    // Sent mail names its receiver. Received mail names its sender, unless it came from the
    // system, which has no code to show.
    if (!isGet)
        idText.SetMarkup("赠送好友" + StressedId(record.acceptInviteCode));
    else if (record.IsFromSystem())
        idText.SetText("系统赠送");
    else
        idText.SetMarkup("好友" + StressedId(record.senderInviteCode) + "赠送");
    contentText.SetText(Format("{0}*{1}", record.configTitle, record.amount));
    timeText.SetText(record.createTime);
    remarkText.SetText(record.remark);
    if (getBtn)
        ShowCollectButton(record);
}

void GetEmailRecord::ShowIcon(const UserMailRecord& record) {
    const std::string& type = record.type;
    // Types 0 and 1 have fixed pictures, while 2 to 5 build theirs from type and item: type 3 with
    // configId 12 gives Image/material/3_12. Another type keeps the picture that was there.
    if (type == "0")
        img.SetSprite("Image/Common/coin_2");
    else if (type == "1")
        img.SetSprite("Image/Common/coin_1");
    else if (type == "2" || type == "3" || type == "4" || type == "5")
        img.SetSprite(Format("Image/material/{0}_{1}", type, record.configId));
    else
        UIHelper::Alert(AlertType::Error, "邮件类型错误，请联系管理员！");
}

void GetEmailRecord::ShowCollectButton(const UserMailRecord& record) {
    const bool isCollectable = record.IsCollectable();
    // A mail that is neither collectable nor collected leaves the button as it was, with any
    // earlier click handler.
    if (!isCollectable && !record.IsCollected()) {
        UIHelper::Alert(AlertType::Error, "邮件状态错误，请联系管理员！");
        return;
    }
    getBtn->BtnImage().SetSprite(isCollectable ? "Image/Task/btn_lv" : "Image/Task/btn_hui");
    getBtn->SetText(isCollectable ? "领取" : "已领取");
    getBtn->SetInteractable(isCollectable);
    getBtn->SetClick([id = record.id] { SendCommand<MyCommandList::CollectMailCommand>(id, "1"); });
}

} // namespace UI
