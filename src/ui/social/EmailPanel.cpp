#include "ui/social/EmailPanel.h"

#include "command/MailCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "items/social/GetEmailRecord.h"
#include "items/social/PublicId.h"
#include "ui/social/WhiteEmailPanel.h"

inline namespace UI {

REGISTER_PANEL(EmailPanel);

void EmailPanel::OnInit() {
    _btnList.OnPick(WhileAlive(), [this](int tab) { ShowBox(tab == 0); });
    UIHelper::LimitInputLength(IdInput, PublicIdLength);
    searchBtn.SetClick([this] { Search(IdInput.GetText()); });
    allGetBtn.SetClick([] { SendCommand<MyCommandList::CollectMailCommand>(0, "0"); });
    whiteEmailBtn.SetClick([] { PanelService::Open<WhiteEmailPanel>(PanelLayer::PopUI); });
}

void EmailPanel::OnOpen() {
    GetModel<MailModel>().MailRecords.Subscribe(WhileShown(), [this](const auto& page) { ShowMails(page); });
    RegisterEvent<MyEventList::CollectEmailEvent>(WhileShown(), [this] {
        UIHelper::Alert(AlertType::Success, "领取成功");
        _list.Refresh();
        SendCommand<MyCommandList::GetUserInfoCommand>();
    });
    RegisterEvent<MyEventList::SendEmailEvent>(WhileShown(), [] {
        UIHelper::Alert(AlertType::Success, "发送成功");
        SendCommand<MyCommandList::GetUserInfoCommand>();
    });
    _btnList.Choose(0);
    ShowBox(true);
}

void EmailPanel::ShowBox(bool isInbox) {
    _isInbox = isInbox;
    Search("");
}

void EmailPanel::Search(const std::string& inviteCode) {
    _list.Query([this, inviteCode](int page) {
        SendCommand<MyCommandList::GetMailListCommand>(_isInbox ? "0" : "1", inviteCode, GameManage::PageSize, page);
    });
}

void EmailPanel::ShowMails(const PageData<UserMailRecord>& page) {
    if (_list.FindsNothing(page))
        UIHelper::Alert(AlertType::Success, "没有查询到邮件");
    _list.FillWith(page, [this, row = _isInbox ? getEmailRecord : sendEmailRecord,
                          isInbox = _isInbox](const UserMailRecord& record) {
        row.Instantiate<GetEmailRecord>(Content).Init(record, isInbox);
    });
}

} // namespace UI
