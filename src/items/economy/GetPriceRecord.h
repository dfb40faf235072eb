/*
 * Shows one past draw with its cost, time and prizes. The prizes go through danBgImg::Fill, which
 * empties the container first, so a second Init replaces them.
 */
#pragma once

#include "items/economy/danBgImg.h"

inline namespace UI {

/// A past draw of the lottery.
class GetPriceRecord final : public Behaviour {
public:
    void Init(const UserLotteryRecord& record) {
        priceNumText.SetText(Shown(record.gemstone));
        timeText.SetText(record.createTime);
        // Both views follow the same test with opposite results, so one shows and the other is
        // hidden.
        allImg.SetActive(record.IsMultiDraw());
        oneImg.SetActive(!record.IsMultiDraw());
        danBgImg::Fill(_tiles, content, tileTemplate, record.list);
    }

private:
    Text priceNumText = Bind("priceNumText");
    Text timeText = Bind("timeText");
    View allImg = Bind("allImg");
    View oneImg = Bind("oneImg");
    View content = Bind("content");
    Template tileTemplate = Bind("tileTemplate");
    RowFill _tiles{*this};
};

} // namespace UI
