#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/InviteRecords.h"
#include "model/PageData.h"
#include "model/PlayerRecords.h"
#include "model/WalletRecords.h"

inline namespace Model {

/// The login token and the player.
struct UserInfoModel final : ModelBase {
    std::string SaToken; ///< never stored and never logged

    ObservableValue<UserInfo> UserInfoDate;
    ObservableValue<Model::UserLevelInfo> UserLevelInfo;
    ObservableValue<PageData<UserGetNumberRecord>> GetNumberRecordList;
    ObservableValue<PageData<MyFriendData>> MyFriendList;
    ObservableValue<std::vector<FlowRecordTypeData>> RecordTypeData;
    ObservableValue<PageData<UserAssetFlowRecord>> UserAssetFlowRecordList;
    ObservableValue<RankRecordData> RankRecords;
    ObservableValue<std::optional<std::string>> InviteCode{""};       ///< found on the clipboard at login
    ObservableValue<std::optional<Decimal>> OffLineBeans{Decimal(0)}; ///< copper coins earned while away
};

} // namespace Model
