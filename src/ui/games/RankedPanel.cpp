/*
 * Gives each ranking button its board. The four working buttons share two panels, RankPage and
 * RankPageNoBtn, and differ only in the data they pass; the draw button just shows a notice.
 */
#include "ui/games/RankedPanel.h"

#include "core/UIManager.h"
#include "core/tools/UIHelper.h"
#include "model/AnimNames.h"
#include "ui/games/RankPage.h"
#include "ui/games/RankPageNoBtn.h"

inline namespace UI {

REGISTER_PANEL(RankedPanel);

namespace {

// Board must be named at the call, as it cannot be deduced from its nested DataType. That fixed
// type is what allows a braced initialiser as the argument. The handler keeps its own copy of the
// data.
template <class Board>
auto Opener(typename Board::DataType data) {
    return [data] { PanelService::Open<Board>(PanelLayer::PopUI, data); };
}

} // namespace

void RankedPanel::OnOpen() {
    powerBtn.OnClick(WhileShown(), Opener<RankPageNoBtn>({.RankNoBtnType = RankNoBtnType::power}));
    recruitBtn.OnClick(WhileShown(), Opener<RankPageNoBtn>({.RankNoBtnType = RankNoBtnType::recruit}));
    godBtn.OnClick(WhileShown(), Opener<RankPage>({.RankType = RankType::god}));
    flyBtn.OnClick(WhileShown(), Opener<RankPage>({.RankType = RankType::fly}));
    drawBtn.OnClick(WhileShown(), [] { UIHelper::Alert(AlertType::Info, "暂未开放"); });
    paihangbang.Loop(paihangbangAnimName::daiji);
    // Marks this panel as the current one in state shared beyond it.
    GameManage::CurPanel = Name;
}

} // namespace UI
