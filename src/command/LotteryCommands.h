#pragma once

#include "command/CommandShapes.h"
#include "event/LotteryEvents.h"
#include "model/ConfigModel.h"

inline namespace Command {
namespace MyCommandList {

/// The prize board.
struct GetIndexConfigCommand final : GetInto<&ConfigModel::LotteryConfigs> {
    GetIndexConfigCommand();
};

struct GetLotteryPriceConfigCommand final : GetInto<&ConfigModel::LotteryPriceConfig> {
    GetLotteryPriceConfigCommand();
};

/// `type`: "0" a single draw, "1" a multi-draw. Sends `DoLotteryEvent`, then sets `ConfigModel::LotteryReward`.
struct DoLotteryCommand final : PostCommand<std::vector<LotteryReward>> {
    explicit DoLotteryCommand(const std::string& type);

private:
    void OnAnswer(ServerResponse<std::vector<LotteryReward>> response) override;

    bool _isOne;
};

struct GetLotteryRecordCommand final : PostInto<&ConfigModel::UserLotteryRecord> {
    explicit GetLotteryRecordCommand(int current);
};

} // namespace MyCommandList
} // namespace Command
