/*
 * Binds the punch-clock commands to their endpoints and builds the JSON that each one sends. Only
 * the record list takes a page number and only the stake carries a value; the other constructors
 * pass nothing but a path.
 */
#include "command/PunchClockCommands.h"

inline namespace Command {
namespace MyCommandList {

GetPunchClockPriceCommand::GetPunchClockPriceCommand() : PostInto("/mp/punchClock/getPunchClockPriceList") {}

GetPunchClockInfoCommand::GetPunchClockInfoCommand() : PostInto("/mp/punchClock/info") {}

// `num` goes into the body, while `isCancel` sits in a separate list outside it: it is handed on
// to the event and is not a field of the request.
SubmitPunchClockCommand::SubmitPunchClockCommand(const std::string& num, bool isCancel)
    : PostAction("/mp/punchClock/submitPunchClock", {{"num", num}}, {isCancel}) {}

SubmitClockCommand::SubmitClockCommand() : PostAction("/mp/punchClock/submitClock") {}

GetPunchClockRecordInfoCommand::GetPunchClockRecordInfoCommand() : PostInto("/mp/punchClock/getPunchClockRecordInfo") {}

GetPunchClockRecordListCommand::GetPunchClockRecordListCommand(int current)
    : PostInto("/mp/punchClock/getPunchClockRecordPageList", PageBody(current)) {}

} // namespace MyCommandList
} // namespace Command
