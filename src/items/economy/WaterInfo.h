/*
 * Shows one movement of a balance with its title, time and remark. The direction of the movement
 * decides both the sign and the colour of the amount.
 */
#pragma once

#include "engine/scene/Views.h"
#include "model/WalletRecords.h"

inline namespace UI {

/// One movement of a balance.
class WaterInfo final : public Behaviour {
public:
    void Init(const UserAssetFlowRecord& record) {
        friendIdText.SetText(record.title);
        timeText.SetText(record.createTime);
        remarkText.SetText(record.remark);
        // The sign comes from the direction, so an amount of 25 reads "-25" when outgoing and
        // "+25" otherwise. The amount itself is expected without a sign.
        numberText.SetText(Format("{0}{1}", record.IsOutgoing() ? "-" : "+", record.amount));
        numberText.SetColor(GetView().Property<Color>(record.IsOutgoing() ? "giveColor" : "getColor"));
    }

private:
    Text friendIdText = Bind("friendIdText");
    Text numberText = Bind("numberText");
    Text timeText = Bind("timeText");
    Text remarkText = Bind("remarkText");
};

} // namespace UI
