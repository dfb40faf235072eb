#pragma once

#include "command/CommandShapes.h"
#include "event/WalletEvents.h"
#include "model/ConfigModel.h"
#include "model/UserInfoModel.h"

inline namespace Command {
namespace MyCommandList {

struct GetGemstoneChangeCommand final : GetInto<&ConfigModel::ExchangeFeeConfig> {
    GetGemstoneChangeCommand();
};

/// Exchanges that many spirit stones for copper coins.
struct SubmitExchangeCommand final : PostAction<MyEventList::SubmitExchangeEvent> {
    explicit SubmitExchangeCommand(int amount);
};

/// `flowType`: "0" copper coins, "1" spirit stones.
struct GetFlowRecordTypeCommand final : PostInto<&UserInfoModel::RecordTypeData> {
    explicit GetFlowRecordTypeCommand(const std::string& flowType);
};

/// `dateType` is the time filter's index, `remark` a movement type's name or "" for all, `type` the coin.
struct GetPropertyRecordCommand final : PostInto<&UserInfoModel::UserAssetFlowRecordList> {
    GetPropertyRecordCommand(int current, const std::string& dateType, const std::string& remark,
                             const std::string& type);
};

struct GetNiceIdListCommand final : PostInto<&ConfigModel::NiceNumberList> {
    GetNiceIdListCommand(int current, const std::string& keyword);
};

/// `id` is the record's, not the nice ID itself.
struct DoBuyNiceIdCommand final : PostAction<MyEventList::UserBuyIdEvent> {
    explicit DoBuyNiceIdCommand(const std::string& id);
};

struct GetBuyNiceIDRecordCommand final : PostInto<&UserInfoModel::GetNumberRecordList> {
    GetBuyNiceIDRecordCommand(int current, const std::string& keyword);
};

/// `sceneType`: "0" power, "1" recruitment, "2" island game, "3" realm game, "4" draw.
/// `type`: "1" this week, "2" last week, nothing for a board without weeks.
struct GetRankDataCommand final : PostInto<&UserInfoModel::RankRecords> {
    GetRankDataCommand(const std::string& sceneType, const std::optional<std::string>& type);
};

} // namespace MyCommandList
} // namespace Command
