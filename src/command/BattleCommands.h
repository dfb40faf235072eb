#pragma once

#include "command/CommandShapes.h"
#include "event/BattleEvents.h"
#include "model/BattleModel.h"

inline namespace Command {
namespace MyCommandList {

/// Sets that game's running period, then sends `GetRuntimeDataEvent`.
struct GetRuntimeDataCommand final : PostCommand<GameInfoData> {
    explicit GetRuntimeDataCommand(int sceneType);

private:
    void OnSuccess(GameInfoData period) override;

    int _sceneType;
};

struct GetPriceListCommand final : PostIntoAndTell<&BattleModel::GamePriceDatas, MyEventList::GetPriceListEvent> {
    explicit GetPriceListCommand(int sceneType);
};

/// Stakes the tier of that id in a room. Sends `SubmitJoinEvent`.
struct SubmitJoinCommand final : PostCommand<std::string> {
    SubmitJoinCommand(int id, int roomNum, int sceneType);

private:
    void OnAnswer(ServerResponse<std::string> response) override;
};

/// Moves the stake to another room. Sends `SubmitTransferRoomEvent`.
struct SubmitTransferRoomCommand final : PostCommand<std::string> {
    SubmitTransferRoomCommand(int roomNum, int sceneType);

private:
    void OnAnswer(ServerResponse<std::string> response) override;

    int _sceneType;
};

struct GetKillListCommand final : PostIntoAndTell<&BattleModel::KillList, MyEventList::GetKillListEvent> {
    GetKillListCommand(std::int64_t periodNum, int sceneType);
};

/// Every answer first clears the model value, so that a failure never shows an earlier period's settlement.
struct GetGameResultCommand final : PostIntoAndTell<&BattleModel::GameResultData, MyEventList::GetGameResultEvent> {
    GetGameResultCommand(std::int64_t periodNum, int sceneType);

private:
    void OnAnswer(ServerResponse<std::optional<GameResultData>> response) override;
};

struct GetGameRecordCommand final : PostIntoAndTell<&BattleModel::GameRecordListData, MyEventList::GetGameRecordEvent> {
    GetGameRecordCommand(int current, int sceneType);
};

struct GetMyJoinGameRecordCommand final
    : PostIntoAndTell<&BattleModel::MyInvolvedInfoData, MyEventList::GetMyJoinGameRecordEvent> {
    explicit GetMyJoinGameRecordCommand(int sceneType);
};

struct GetHundredKillRecordCommand final
    : PostIntoAndTell<&BattleModel::MyHundredKillInfoData, MyEventList::GetHundredKillRecordEvent> {
    explicit GetHundredKillRecordCommand(int sceneType);
};

struct GetTenKillRecordCommand final
    : PostIntoAndTell<&BattleModel::MyTenKillInfoData, MyEventList::GetTenKillRecordEvent> {
    explicit GetTenKillRecordCommand(int sceneType);
};

/// Also sends `GetGameRankEvent`.
struct GetGameRankCommand final : PostInto<&BattleModel::GameRakingPageData> {
    GetGameRankCommand(int current, int sceneType);

private:
    void OnAnswer(ServerResponse<GameRakingPageData> response) override;
};

} // namespace MyCommandList
} // namespace Command
