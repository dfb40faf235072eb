/*
 * Shows one bought ID with its time, and adds the price and coin picture when the record's type
 * maps to a coin.
 */
#pragma once

#include "core/tools/MyTools.h"
#include "model/ItemKind.h"
#include "model/WalletRecords.h"

inline namespace UI {

/// An ID that the player has bought.
class RecordInfo final : public Behaviour {
public:
    void Init(const UserGetNumberRecord& record) {
        idText.SetText(record.num);
        timeText.SetText(record.createTime);
        // CoinOf may give no value. Price and picture are then both left untouched, so a price is
        // not set without its coin.
        if (const auto coin = ItemKind::CoinOf(record.type)) {
            coinImg.SetSprite(MyTools::GetMaterialImage(*coin, 1));
            numberText.SetText(Format("{0}/个", record.price));
        }
    }

private:
    Text idText = Bind("idText");
    Text numberText = Bind("numberText");
    Text timeText = Bind("timeText");
    Image coinImg = Bind("coinImg");
};

} // namespace UI
