/*
 * Joins the room games' record commands to their events. A query first registers its handlers and
 * then sends its commands; the handlers read the results from BattleModel and fill the views. The
 * scene type in the panel's data tells the server which game is meant, and the row types are
 * template parameters, so each derived panel picks its queries and rows. Handlers last only while
 * the panel is shown, so the queries belong in OnOpen.
 */
#pragma once

#include "command/BattleCommands.h"
#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "items/games/GameRecordRows.h"
#include "ui/games/RoomGameData.h"

inline namespace UI {

/// What the room games' record panels are made of. They come and go at once, as the game runs on behind them.
class GameRecordPanel : public PopUpPanel<RoomGameData> {
protected:
    GameRecordPanel() : PopUpPanel(Entrance::AtOnce) {}

    /// Asks for the player's totals and the rooms' strike counts, and shows them as they come.
    template <class KillRow>
    void QueryStatistics(const Text& stakeText, const Text& profitText) {
        // The texts are captured by copy, since the reference parameters may not outlive this
        // call.
        RegisterEvent<MyEventList::GetMyJoinGameRecordEvent>(WhileShown(), [stakeText, profitText] {
            const InvolvedInfoData& totals = GetModel<BattleModel>().MyInvolvedInfoData.Value();
            stakeText.SetText(Shown(totals.totalMoney));
            profitText.SetText(Shown(totals.profitMoney));
        });
        RegisterEvent<MyEventList::GetHundredKillRecordEvent>(WhileShown(), [this] {
            // The rows are bound when the event arrives, and the parameter type of
            // ShowStrikeCounts decides what Bind has to yield.
            ShowStrikeCounts<KillRow>(Bind("hundredKills"), GetModel<BattleModel>().MyHundredKillInfoData.Value());
        });
        RegisterEvent<MyEventList::GetTenKillRecordEvent>(WhileShown(), [this] {
            ShowStrikeCounts<KillRow>(Bind("tenKills"), GetModel<BattleModel>().MyTenKillInfoData.Value());
        });
        SendCommand<MyCommandList::GetMyJoinGameRecordCommand>(Data().SceneType);
        SendCommand<MyCommandList::GetHundredKillRecordCommand>(Data().SceneType);
        SendCommand<MyCommandList::GetTenKillRecordCommand>(Data().SceneType);
    }

    /// Pages through the player's periods.
    template <class Row>
    void QueryPeriods(PagedList& list) {
        using Event = MyEventList::GetGameRecordEvent;
        // The list is captured by reference and must outlive the showing, so callers pass a member
        // of the panel.
        RegisterEvent<Event>(WhileShown(), [&list](const Event& event) {
            const GameRecordListData& page = GetModel<BattleModel>().GameRecordListData.Value();
            // The page number comes from the event, the records and the total from the model.
            list.Fill<Row>(
                PageData<GameRecordData>{.current = event.Current, .records = page.records, .total = page.total});
        });
        // The list decides which page it needs and calls back with its number.
        list.Query([this](int page) { GetMemberGamePageList(page); });
    }

    void GetMemberGamePageList(int page) { SendCommand<MyCommandList::GetGameRecordCommand>(page, Data().SceneType); }

private:
    void OnCloseClicked() final { CloseSelf(); }

    template <class KillRow>
    static void ShowStrikeCounts(const std::vector<KillRow*>& rows, const std::vector<KillInfoData>& counts) {
        // Walks the rows, not the counts. With ten rows and seven counts the last three rows are
        // hidden; with twelve counts the last two are not shown.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->GetView().SetActive(i < counts.size());
            if (i < counts.size())
                rows[i]->ShowItem(counts[i].num, counts[i].roomTitle);
        }
    }
};

} // namespace UI
