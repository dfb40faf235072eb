/*
 * Ties the lottery commands to their paths. The queries store their answers in `ConfigModel`; a
 * draw handles its answer itself, since listeners must also hear of a failed one.
 */
#include "command/LotteryCommands.h"

inline namespace Command {
namespace MyCommandList {

GetIndexConfigCommand::GetIndexConfigCommand() : GetInto("/lottery2/getIndexConfig") {}

GetLotteryPriceConfigCommand::GetLotteryPriceConfigCommand() : GetInto("/lottery2/getLotteryConsume") {}

DoLotteryCommand::DoLotteryCommand(const std::string& type)
    : PostCommand("/lottery2/lottys", {{"type", type}}), _isOne(type == "0") {}

void DoLotteryCommand::OnAnswer(ServerResponse<std::vector<LotteryReward>> response) {
    // A listener should not count on finding the new reward in the model yet. After a failure the
    // model keeps the previous reward.
    SendEvent(MyEventList::DoLotteryEvent{response.isSuccess, _isOne});
    if (response.isSuccess)
        GetModel<ConfigModel>().LotteryReward.Set(std::move(response.data));
}

GetLotteryRecordCommand::GetLotteryRecordCommand(int current)
    : PostInto("/lottery2/getLotteryPageList", PageBody(current)) {}

} // namespace MyCommandList
} // namespace Command
