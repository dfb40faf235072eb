#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/PageData.h"
#include "model/UnionRecords.h"

inline namespace Model {

/// The chambers.
struct UnionModel final : ModelBase {
    ObservableValue<PageData<ChamberData>> ChamberPage;
    ObservableValue<PageData<AddMemberChamberRecord>> MemberChamberAddPage;
    ObservableValue<PageData<MemberChamberData>> MemberChamberPage;
    ObservableValue<ChamberInfoData> ChamberInfoPage;
    ObservableValue<ChamberData> ChamberInfo;
    ObservableValue<Model::ApplyChamberInfo> ApplyChamberInfo;
};

} // namespace Model
