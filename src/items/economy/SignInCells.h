/*
 * Holds two cells that read the same SignInConfig. The day cell shows the first reward, and the
 * milestone cell shows the second one from the fields that start with two. Overlays follow the
 * day's state in both.
 */
#pragma once

#include "core/tools/MyTools.h"
#include "model/RewardRecords.h"

inline namespace UI {

/// A day of the sign-in calendar.
class SignInDaySell final : public Behaviour {
public:
    void Init(const SignInConfig& day) {
        img.SetSprite(MyTools::GetMaterialImage(day.Kind(), day.configId));
        // Both overlays are set on each call, so a cell filled again does not keep the marks of
        // its former day.
        repairImg.SetActive(day.IsMissed());
        mask.SetActive(day.IsSigned());
        dayText.SetText(Format("第{0}天", day.days));
        countText.SetText(Shown(day.reward));
    }

private:
    Text dayText = Bind("dayText");
    Text countText = Bind("countText");
    Image img = Bind("img");
    View repairImg = Bind("repairImg");
    View mask = Bind("mask");
};

/// A milestone of the calendar, with that day's second reward.
class SignInSell final : public Behaviour {
public:
    void Init(const SignInConfig& day) {
        img.SetSprite(MyTools::GetMaterialImage(day.TwoKind(), day.twoConfigId));
        numText.SetText(Shown(day.twoReward));
        // A signed day shows the mask and a day not yet due hides it. In any other state the mask
        // stays as the view has it.
        if (day.IsSigned() || day.IsNotDue())
            maskImg.SetActive(day.IsSigned());
    }

private:
    Image img = Bind("img");
    View maskImg = Bind("maskImg");
    Text numText = Bind("numText");
};

} // namespace UI
