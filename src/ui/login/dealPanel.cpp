#include "ui/login/dealPanel.h"

#include "command/ContentCommands.h"
#include "engine/app/Log.h"

inline namespace UI {

REGISTER_PANEL(dealPanel);

void dealPanel::OnInit() {
    SendCommand<MyCommandList::GetArticleCommand>(Data().idNum);
}

void dealPanel::OnOpen() {
    GetModel<ConfigModel>().PlatformContent.Subscribe(WhileShown(), [this](const PlatformContent& article) {
        Log::Debug("title compoment  ----  :{0}", titleText.Name());
        titleText.SetText(article.title);
        contentText.SetMarkup(article.content);
    });
}

} // namespace UI
