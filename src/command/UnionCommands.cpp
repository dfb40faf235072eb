/*
 * Supplies the paths and bodies for the chamber requests: lists, applications, joining and
 * details. Lists send a page number, and the rest send at most one value.
 */
#include "command/UnionCommands.h"

inline namespace Command {
namespace MyCommandList {

GetChamberPageListCommand::GetChamberPageListCommand(int current)
    : PostInto("/mp/chamber/getChamberPageList", PageBody(current)) {}

GetApplyChamberInfoCommand::GetApplyChamberInfoCommand() : PostInto("/mp/chamber/presidentApplicationInfo") {}

SubmitApplyChamberCommand::SubmitApplyChamberCommand() : PostAction("/mp/chamber/submitPresidentApplication") {}

// `status` is sent even when it is "", the value for all records.
GetAddChamberMemberRecordListCommand::GetAddChamberMemberRecordListCommand(int current, const std::string& status)
    : PostInto("/mp/chamber/getMemberChamberAddPageList", PageBody(current).Set("status", status)) {}

// The chamber id travels beside the page fields, so both must be passed again for each further
// page.
GetChamberMemberListCommand::GetChamberMemberListCommand(int current, int chamberId)
    : PostInto("/mp/chamber/getMemberChamberPageList",
               {{"current", current}, {"chamberId", chamberId}, {"size", ShortPageSize}}) {}

// Differs from `GetChamberInfoCommand` only in the case of its first letter. Path and body are the
// same, but the answers land in different model fields, so a change to the endpoint has to be made
// in both.
getChamberInfoCommand::getChamberInfoCommand(int chamberId)
    : PostInto("/mp/chamber/getChamberInfo", {{"chamberId", chamberId}}) {}

SubmitAddChamberMemberCommand::SubmitAddChamberMemberCommand(const std::string& inviteCode)
    : PostAction("/mp/chamber/addChamberMember", {{"inviteCode", inviteCode}}) {}

GetChamberInfoCommand::GetChamberInfoCommand(int chamberId)
    : PostInto("/mp/chamber/getChamberInfo", {{"chamberId", chamberId}}) {}

} // namespace MyCommandList
} // namespace Command
