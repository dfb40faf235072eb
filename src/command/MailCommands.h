#pragma once

#include "command/CommandShapes.h"
#include "event/MailEvents.h"
#include "model/MailModel.h"

inline namespace Command {
namespace MyCommandList {

/// `type`: "0" received, "1" sent. `inviteCode`: the public id searched for, or "" for all.
struct GetMailListCommand final : PostInto<&MailModel::MailRecords> {
    GetMailListCommand(const std::string& type, const std::string& inviteCode, int size, int current);
};

/// `type`: "1" the mail of that id, "0" all mail (with id 0).
struct CollectMailCommand final : PostAction<MyEventList::CollectEmailEvent> {
    CollectMailCommand(int id, const std::string& type);
};

/// Gives spirit stones to the player of that public id.
struct DoSendMailCommand final : PostAction<MyEventList::SendEmailEvent> {
    DoSendMailCommand(const std::string& inviteCode, int num, const std::string& remark);
};

} // namespace MyCommandList
} // namespace Command
