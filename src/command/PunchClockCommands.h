/*
 * Declares the punch-clock requests as types whose template argument decides where the answer
 * goes: a field of `PunchClockModel` for the reads, an event for the submissions. A panel sends
 * one through `SendCommand`, which passes its arguments to the constructor, and then reads the
 * model or handles the event.
 */
#pragma once

#include "command/CommandShapes.h"
#include "event/PunchClockEvents.h"
#include "model/PunchClockModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetPunchClockPriceCommand final : PostInto<&PunchClockModel::ClockPriceList> {
    GetPunchClockPriceCommand();
};

struct GetPunchClockInfoCommand final : PostInto<&PunchClockModel::ClockInfo> {
    GetPunchClockInfoCommand();
};

/// Stakes `num`, such as "2.5". `isCancel`, a further stake, only comes back in the event.
struct SubmitPunchClockCommand final : PostAction<MyEventList::SubmitPunchClockEvent> {
    SubmitPunchClockCommand(const std::string& num, bool isCancel);
};

// Takes no stake: this is a separate request from `SubmitPunchClockCommand`, with its own endpoint
// and its own event.
struct SubmitClockCommand final : PostAction<MyEventList::SubmitClockEvent> {
    SubmitClockCommand();
};

struct GetPunchClockRecordInfoCommand final : PostInto<&PunchClockModel::ClockRecordInfo> {
    GetPunchClockRecordInfoCommand();
};

struct GetPunchClockRecordListCommand final : PostInto<&PunchClockModel::ClockRecordList> {
    explicit GetPunchClockRecordListCommand(int current);
};

} // namespace MyCommandList
} // namespace Command
