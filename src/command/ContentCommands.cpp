/*
 * Ties the announcement, article and pop-up queries to their server paths. All three put their
 * answer into `ConfigModel` and send no event, so screens observe the values.
 */
#include "command/ContentCommands.h"

inline namespace Command {
namespace MyCommandList {

GetAnnouncementListCommand::GetAnnouncementListCommand(int current)
    : PostInto("/mp/baseConfig/getNoticePageList", PageBody(current)) {}

GetArticleCommand::GetArticleCommand(int articleId) : PostInto("/mp/baseConfig/contentInfo", {{"id", articleId}}) {}

GetPlatformPopInfoCommand::GetPlatformPopInfoCommand() : GetInto("/mp/baseConfig/platformPopInfo") {}

} // namespace MyCommandList
} // namespace Command
