#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/MailRecords.h"
#include "model/PageData.h"

inline namespace Model {

/// Mail, and the terms of a gift of spirit stones.
struct MailModel final : ModelBase {
    ObservableValue<PageData<UserMailRecord>> MailRecords;
    ObservableValue<int> MailFee; ///< percent
    ObservableValue<int> MailMin; ///< a gift is a whole multiple of this
};

} // namespace Model
