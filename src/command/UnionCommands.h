/*
 * Declares the chamber requests. Reads name the `UnionModel` field that takes their answer, and
 * submissions name the event that reports it. Two reads share one endpoint and differ only in the
 * field they fill, so the choice of type decides which part of the model changes.
 */
#pragma once

#include "command/CommandShapes.h"
#include "event/UnionEvents.h"
#include "model/UnionModel.h"

inline namespace Command {
namespace MyCommandList {

// `current` is the page wanted; the page size is not the caller's to choose.
struct GetChamberPageListCommand final : PostInto<&UnionModel::ChamberPage> {
    explicit GetChamberPageListCommand(int current);
};

struct GetApplyChamberInfoCommand final : PostInto<&UnionModel::ApplyChamberInfo> {
    GetApplyChamberInfoCommand();
};

// Needs no arguments, since the body names neither a chamber nor a member.
struct SubmitApplyChamberCommand final : PostAction<MyEventList::SubmitApplyChamberEvent> {
    SubmitApplyChamberCommand();
};

/// `status`: "" all, "0" pending, "1" agreed, "2" refused.
struct GetAddChamberMemberRecordListCommand final : PostInto<&UnionModel::MemberChamberAddPage> {
    GetAddChamberMemberRecordListCommand(int current, const std::string& status);
};

// `chamberId` selects the chamber whose members are listed, and `current` the page within that
// list.
struct GetChamberMemberListCommand final : PostInto<&UnionModel::MemberChamberPage> {
    GetChamberMemberListCommand(int current, int chamberId);
};

/// The president's card.
struct getChamberInfoCommand final : PostInto<&UnionModel::ChamberInfoPage> {
    explicit getChamberInfoCommand(int chamberId);
};

// Joins by invite code, not by the numeric chamber id that the detail requests take.
struct SubmitAddChamberMemberCommand final : PostAction<MyEventList::SubmitAddChamberMemberEvent> {
    explicit SubmitAddChamberMemberCommand(const std::string& inviteCode);
};

/// The same request as `getChamberInfoCommand`, read as a row of the chamber list.
struct GetChamberInfoCommand final : PostInto<&UnionModel::ChamberInfo> {
    explicit GetChamberInfoCommand(int chamberId);
};

} // namespace MyCommandList
} // namespace Command
