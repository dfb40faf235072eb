#pragma once

#include "model/BattleRecords.h"
#include "model/ServerResponse.h"

inline namespace MyEvent {
namespace MyEventList {

// A `Type` is a `RoomGameScene`: each game ignores the other's events.

/// Sent on every answer.
struct SubmitJoinEvent {
    bool IsSuccess = false;
};

/// Sent on every answer.
struct SubmitTransferRoomEvent {
    bool IsSuccess = false;
    int Type = 0;
};

struct GetPriceListEvent {
    int Type = 0;
};

struct GetGameResultEvent {
    int Type = 0;
};

struct GetRuntimeDataEvent {
    int Type = 0;
};

struct GetGameRecordEvent {
    int Current = 0; ///< the page that was asked for, which the answer does not name
};

struct GetKillListEvent {};
struct GetMyJoinGameRecordEvent {};
struct GetHundredKillRecordEvent {};
struct GetTenKillRecordEvent {};

/// Sent on every answer, with the whole of it.
struct GetGameRankEvent {
    ServerResponse<GameRakingPageData> Response;
};

} // namespace MyEventList
} // namespace MyEvent
