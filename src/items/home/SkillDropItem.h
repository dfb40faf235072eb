#pragma once

#include "engine/scene/Views.h"

inline namespace UI {

/// An item that falls from a beaten boss, lies there for a moment and flies into a button.
class SkillDropItem final : public Behaviour {
public:
    /// `itemIndex`, from 0 to 8, picks where it falls. The last item of a kill makes the button jump.
    void ShowItem(int type, int config, std::size_t itemIndex, const View& targetTrans, bool isEndOne);

private:
    void PlayFlyAni(std::size_t itemIndex, const View& targetTrans, bool isEndOne);

    Image itemBg = Bind("itemBg");
    Image itemIcon = Bind("itemIcon");
    Skeleton eff = Bind("eff");
    Job tweenSeq;
};

} // namespace UI
