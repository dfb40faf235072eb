/*
 * Fills one row of a history with the period, the price paid and the outcome, where the profit
 * alone decides which of two outcomes is seen.
 */
#pragma once

#include "engine/data/Format.h"
#include "engine/scene/Views.h"
#include "model/PunchClockRecords.h"

inline namespace UI {

/// One period of the pool that the player signed up for.
class HitCardRecord final : public Behaviour {
public:
    void Init(const ClockRecordData& record) {
        periodsText.SetText(Format("第{0}期", record.periodNum));
        putNumText.SetText(Shown(record.price));
        awardGetText.SetText(Shown(record.profit));
        // The parent is switched, so whatever shares it with the number appears and disappears
        // too. A profit of 0 brings up the other text instead.
        awardGetText.Parent().SetActive(record.profit != 0);
        notHitCardText.SetActive(record.profit == 0);
    }

private:
    Text periodsText = Bind("periodsText");
    Text putNumText = Bind("putNumText");
    Text awardGetText = Bind("awardGetText");
    Text notHitCardText = Bind("notHitCardText");
};

} // namespace UI
