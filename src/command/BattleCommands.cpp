/*
 * Asks the server about the running game, its prices, results and records, and submits stakes and
 * room changes. Answers meant for display go into `BattleModel`, mostly followed by an event.
 * Joining and changing rooms store nothing and report failure as well as success. `sceneType`
 * tells the server which game is meant, and some events carry it back to listeners.
 */
#include "command/BattleCommands.h"

inline namespace Command {
namespace MyCommandList {

GetRuntimeDataCommand::GetRuntimeDataCommand(int sceneType)
    : PostCommand("/mp/game/runTimeData", {{"sceneType", sceneType}}), _sceneType(sceneType) {}

void GetRuntimeDataCommand::OnSuccess(GameInfoData period) {
    auto& model = GetModel<BattleModel>();
    // Island has a value of its own; any other scene type shares `CurGameInfo`, so a new scene
    // would overwrite that one.
    auto& value = _sceneType == RoomGameScene::Island ? model.CurOneKillGameInfo : model.CurGameInfo;
    value.Set(std::move(period));
    // Sent after the value is set, so that listeners can read the new period from the model.
    SendEvent(MyEventList::GetRuntimeDataEvent{_sceneType});
}

GetPriceListCommand::GetPriceListCommand(int sceneType)
    : PostIntoAndTell("/mp/game/gamePriceList", {{"sceneType", sceneType}}, {sceneType}) {}

SubmitJoinCommand::SubmitJoinCommand(int id, int roomNum, int sceneType)
    : PostCommand("/mp/game/joinGame", {{"id", id}, {"roomNum", roomNum}, {"sceneType", sceneType}}) {}

// Overrides `OnAnswer` rather than `OnSuccess`, so that a refused stake also reaches listeners,
// with `isSuccess` false.
void SubmitJoinCommand::OnAnswer(ServerResponse<std::string> response) {
    SendEvent(MyEventList::SubmitJoinEvent{response.isSuccess});
}

SubmitTransferRoomCommand::SubmitTransferRoomCommand(int roomNum, int sceneType)
    : PostCommand("/mp/game/transferRoom", {{"roomNum", roomNum}, {"sceneType", sceneType}}), _sceneType(sceneType) {}

void SubmitTransferRoomCommand::OnAnswer(ServerResponse<std::string> response) {
    SendEvent(MyEventList::SubmitTransferRoomEvent{response.isSuccess, _sceneType});
}

GetKillListCommand::GetKillListCommand(std::int64_t periodNum, int sceneType)
    : PostIntoAndTell("/mp/game/getKillInfo", {{"periodNum", periodNum}, {"sceneType", sceneType}}) {}

// The period number travels as text here, whereas `GetKillListCommand` sends it as a number.
GetGameResultCommand::GetGameResultCommand(std::int64_t periodNum, int sceneType)
    : PostIntoAndTell("/mp/game/gameSettlement", {{"periodNum", std::to_string(periodNum)}, {"sceneType", sceneType}},
                      {sceneType}) {}

void GetGameResultCommand::OnAnswer(ServerResponse<std::optional<GameResultData>> response) {
    GetModel<BattleModel>().GameResultData.Set(std::nullopt);
    // The base still does the storing and the telling; without this call the value would stay
    // empty and no event would follow.
    PostIntoAndTell::OnAnswer(std::move(response));
}

// Page 2 gives a body with `current` 2, `size` 10 and the scene type; the event carries the 2, so
// that listeners know which page arrived.
GetGameRecordCommand::GetGameRecordCommand(int current, int sceneType)
    : PostIntoAndTell("/mp/game/getMemberGamePageList", PageBody(current).Set("sceneType", sceneType), {current}) {}

GetMyJoinGameRecordCommand::GetMyJoinGameRecordCommand(int sceneType)
    : PostIntoAndTell("/mp/game/getInvolvedInfo", {{"sceneType", sceneType}}) {}

GetHundredKillRecordCommand::GetHundredKillRecordCommand(int sceneType)
    : PostIntoAndTell("/mp/game/getHundredKillInfo", {{"sceneType", sceneType}}) {}

GetTenKillRecordCommand::GetTenKillRecordCommand(int sceneType)
    : PostIntoAndTell("/mp/game/getTenKillInfo", {{"sceneType", sceneType}}) {}

GetGameRankCommand::GetGameRankCommand(int current, int sceneType)
    : PostInto("/mp/game/getRankingPageList", PageBody(current).Set("sceneType", sceneType)) {}

void GetGameRankCommand::OnAnswer(ServerResponse<GameRakingPageData> response) {
    // Passes the response without moving it, because the event below still needs its data. The
    // model is handled first, and the event goes out even after a failure.
    PostInto::OnAnswer(response);
    SendEvent(MyEventList::GetGameRankEvent{std::move(response)});
}

} // namespace MyCommandList
} // namespace Command
