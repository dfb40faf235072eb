/*
 * Fills one row for a change of the backpack in a single Init call. Name, count and time go
 * straight into texts, while MyTools::ShowItem sets the picture and its background from the item's
 * kind and id.
 */
#pragma once

#include "core/tools/MyTools.h"
#include "model/PacksackRecords.h"

inline namespace UI {

/// One change of the backpack.
class CoinDropRecord final : public Behaviour {
public:
    void Init(const PacksackChangeRecord& record) {
        coinNameText.SetText(record.title);
        // A count of 3 reads "X3".
        coinNumText.SetText(Format("X{0}", record.num));
        dropTimeText.SetText(record.createTime);
        MyTools::ShowItem(coinImg, coinBgImg, record.Kind(), record.configId);
    }

private:
    Text coinNameText = Bind("coinNameText");
    Text coinNumText = Bind("coinNumText");
    Text dropTimeText = Bind("dropTimeText");
    Image coinImg = Bind("coinImg");
    Image coinBgImg = Bind("coinBgImg");
};

} // namespace UI
