#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/BattleRecords.h"

inline namespace Model {

/// The two room games. Each has its own period; the rest holds the answers to whichever asked last.
struct BattleModel final : ModelBase {
    ObservableValue<InvolvedInfoData> MyInvolvedInfoData;
    ObservableValue<std::vector<KillInfoData>> MyHundredKillInfoData;
    ObservableValue<std::vector<KillInfoData>> MyTenKillInfoData;
    ObservableValue<std::vector<GamePriceData>> GamePriceDatas;
    /// Absent after a failed request.
    ObservableValue<std::optional<Model::GameResultData>> GameResultData{Model::GameResultData{}};
    ObservableValue<std::vector<int>> KillList;        ///< the struck rooms, from 1
    ObservableValue<GameInfoData> CurGameInfo;         ///< the realm game
    ObservableValue<GameInfoData> CurOneKillGameInfo;  ///< the island game
    ObservableValue<GameInfoData> LastOneKillGameInfo; ///< holds the phase that the island game last handled
    ObservableValue<GameInfoData> LastGameInfo;        ///< holds the phase that the realm game last handled
    ObservableValue<Model::GameRecordListData> GameRecordListData;
    ObservableValue<Model::GameRakingPageData> GameRakingPageData;
};

} // namespace Model
