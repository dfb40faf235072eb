#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/AlchemyRecords.h"
#include "model/ContentRecords.h"
#include "model/InviteRecords.h"
#include "model/LotteryRecords.h"
#include "model/PageData.h"
#include "model/RewardRecords.h"
#include "model/WalletRecords.h"

inline namespace Model {

/// The server's configuration, and the state of the features that have no model of their own.
struct ConfigModel final : ModelBase {
    ObservableValue<Model::AlchemyInfo> AlchemyInfo;
    ObservableValue<PageData<AnnouncementData>> AnnouncementConfigs;
    ObservableValue<int> BuyFeeConfig; ///< percent taken when selling into a buy order
    ObservableValue<Model::ExchangeFeeConfig> ExchangeFeeConfig;
    ObservableValue<Model::HastenInfo> HastenInfo;
    ObservableValue<PageData<LachineConfigData>> LachineConfigs;
    ObservableValue<std::vector<LotteryConfig>> LotteryConfigs;
    ObservableValue<Model::LotteryPriceConfig> LotteryPriceConfig;
    ObservableValue<std::vector<Model::LotteryReward>> LotteryReward; ///< emptied once the prizes have been shown
    ObservableValue<std::vector<PopInfo>> MainPopInfoList;
    ObservableValue<int> MaxAlchemy; ///< the most pills of the chosen kind that can be refined now
    ObservableValue<PageData<NiceIdData>> NiceNumberList;
    ObservableValue<Model::PlatformContent> PlatformContent;
    ObservableValue<int> SealFeeConfig; ///< percent taken from a sell order
    ObservableValue<PageData<SignInConfig>> SignInConfigs;
    ObservableValue<PageData<TaskConfig>> TaskConfigs;
    ObservableValue<PageData<Model::UserLotteryRecord>> UserLotteryRecord;
    ObservableValue<PageData<VipConfig>> VipConfigs;
};

} // namespace Model
