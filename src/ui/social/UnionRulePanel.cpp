/*
 * Requests the rules article on opening and shows it as markup when the model delivers it.
 */
#include "ui/social/UnionRulePanel.h"

#include "command/ContentCommands.h"

inline namespace UI {

REGISTER_PANEL(UnionRulePanel);

void UnionRulePanel::OnOpen() {
    constexpr int RulesArticle = 6;
    // Subscribed before the request, so the answer cannot be missed.
    GetModel<ConfigModel>().PlatformContent.Subscribe(
        WhileShown(), [this](const PlatformContent& article) { contentText.SetMarkup(article.content); });
    SendCommand<MyCommandList::GetArticleCommand>(RulesArticle);
}

} // namespace UI
