/*
 * Shows an article as a board's rules, asking for it by the number in the panel's data.
 */
#include "ui/games/RankTipPanel.h"

#include "command/ContentCommands.h"
#include "engine/app/Log.h"

inline namespace UI {

REGISTER_PANEL(RankTipPanel);

void RankTipPanel::OnOpen() {
    // Subscribed before the request below, so that the article is shown when it reaches the model.
    GetModel<ConfigModel>().PlatformContent.Subscribe(WhileShown(), [this](const PlatformContent& rules) {
        Log::Debug("title compoment  ----  :{0}", titleText.Name());
        titleText.SetText(rules.title);
        contentText.SetMarkup(rules.content);
    });
    SendCommand<MyCommandList::GetArticleCommand>(Data().idnum);
}

} // namespace UI
