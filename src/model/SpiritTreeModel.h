#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/PageData.h"
#include "model/SpiritTreeRecords.h"

inline namespace Model {

/// The spirit tree and those who contributed to it.
struct SpiritTreeModel final : ModelBase {
    ObservableValue<Model::SpiritTreeInfo> SpiritTreeInfo;
    ObservableValue<PageData<SpiritTreeRecord>> SpiritTreeRecordList;
};

} // namespace Model
