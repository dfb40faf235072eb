/*
 * Plays the drop of one item. ShowItem sets the picture and the looping effect, then hands over to
 * a single tween sequence that bounces the item to its landing spot, lets it lie, flies it to the
 * target and hides it. The item can be shown again, since each flight begins by stopping the one
 * before and going back to the origin.
 */
#include "items/home/SkillDropItem.h"

#include "core/tools/MyTools.h"

#include <array>

inline namespace UI {
namespace {

// Landing spots in the same coordinates as the starting point (0, 0), picked by index: item 2
// comes to rest at (72, -321). An index of 9 or more makes at() throw.
constexpr std::array<Vec2, 9> showPos{{{-80, -309},
                                       {-3, -283},
                                       {72, -321},
                                       {154, -273},
                                       {-156, -264},
                                       {227, -310},
                                       {-130, -348},
                                       {-8, -364},
                                       {148, -353}}};

} // namespace

void SkillDropItem::ShowItem(int type, int config, std::size_t itemIndex, const View& targetTrans, bool isEndOne) {
    MyTools::ShowItem(itemIcon, itemBg, type, config);
    eff.Loop("wupin");
    PlayFlyAni(itemIndex, targetTrans, isEndOne);
}

void SkillDropItem::PlayFlyAni(std::size_t itemIndex, const View& targetTrans, bool isEndOne) {
    GetView().SetActive(true);
    GetView().SetPosition({0, 0});
    // The last step of an earlier flight would otherwise hide the item in the middle of the new
    // one.
    tweenSeq.Stop();
    // The steps take 0.6, 1 and 0.4 seconds, 2 in all. The target's world position is read while
    // the sequence is built, so the last step flies to where the target was at the start.
    tweenSeq = Play(Tween::Move(GetView(), showPos.at(itemIndex), 0.6, Ease::OutBounce)
                        .ThenWait(1)
                        .Then(Tween::MoveWorld(GetView(), targetTrans.WorldPosition(), 0.4))
                        .Then([this, targetTrans, isEndOne] {
                            GetView().SetActive(false);
                            // It outlasts the hiding, which ends what `Play` runs.
                            if (isEndOne)
                                Clock::Start(WhileAlive(), Tween::Run(Tween::PunchScale(targetTrans, 1.1, 0.2, 10, 1)));
                        }));
}

} // namespace UI
