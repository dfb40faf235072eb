/*
 * Shows a room game's ranking by week. The panel's data picks one GameBoard, whose title, scene
 * type and rules article serve the heading, the requests and the rule button alike. Each tab asks
 * again for its own week.
 */
#include "ui/games/RankPage.h"

#include "command/ContentCommands.h"
#include "command/WalletCommands.h"
#include "core/UIManager.h"
#include "engine/app/Log.h"
#include "ui/games/RankTipPanel.h"

inline namespace UI {

REGISTER_PANEL(RankPage);

namespace {

struct GameBoard {
    const char* title;
    const char* sceneType;
    int ruleArticle;
};

constexpr GameBoard IslandBoard{"渡劫飞仙排行榜", "2", ArticleId::IslandGameRules};
constexpr GameBoard RealmBoard{"神尊护体排行榜", "3", ArticleId::RealmGameRules};

constexpr const char* ThisWeek = "1";
constexpr const char* LastWeek = "2";

} // namespace

void RankPage::OnOpen() {
    // Every type other than fly gets the realm board.
    const GameBoard game = Data().RankType == RankType::fly ? IslandBoard : RealmBoard;
    _board.Open(game.title, "获得奖励数额");
    // The first tab is chosen before the pick handler exists, so the opening request is sent
    // separately at the end.
    _btnList.Choose(0);
    // The board is captured by copy, because the local is gone by the time a tab is picked.
    _btnList.OnPick(WhileShown(), [game](int tab) {
        const char* week = tab == 0 ? ThisWeek : LastWeek;
        Log::Debug("当前的排行榜场景是{0}", game.sceneType);
        Log::Debug("当前的排行榜场景是{0}", week);
        SendCommand<MyCommandList::GetRankDataCommand>(game.sceneType, week);
    });
    ruleBtn.OnClick(WhileShown(),
                    [game] { PanelService::Open<RankTipPanel>(PanelLayer::PopUI, {.idnum = game.ruleArticle}); });
    SendCommand<MyCommandList::GetRankDataCommand>(game.sceneType, ThisWeek);
}

} // namespace UI
