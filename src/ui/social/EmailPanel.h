#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"
#include "model/MailRecords.h"
#include "model/PageData.h"

inline namespace UI {

struct EmailPanelData : PanelDataBase {};

/// The inbox and the outbox.
class EmailPanel final : public PopUpPanel<EmailPanelData> {
public:
    static constexpr std::string_view Name = "EmailPanel";

private:
    void OnOpen() override;
    void OnInit() override;
    void ShowBox(bool isInbox);
    void Search(const std::string& inviteCode);
    void ShowMails(const PageData<UserMailRecord>& page);

    InputField IdInput = Bind("IdInput");
    ButtonPro& searchBtn = Bind("searchBtn");
    ButtonPro& allGetBtn = Bind("allGetBtn");
    ButtonPro& whiteEmailBtn = Bind("whiteEmailBtn");
    View Content = Bind("Content");
    Template getEmailRecord = Bind("getEmailRecord");
    Template sendEmailRecord = Bind("sendEmailRecord");
    TabGroup _btnList{*this, {"inBoxBtn", "outBoxBtn"}};
    PagedList _list{*this, {.rowTemplate = "getEmailRecord"}};
    bool _isInbox = true;
};

} // namespace UI
