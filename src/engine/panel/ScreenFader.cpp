/*
 * Plays one chain of tweens on a temporary view: cover the screen, run the callback, uncover it
 * and destroy the view.
 */
#include "engine/panel/ScreenFader.h"

#include "engine/app/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Stage.h"

inline namespace Engine {
namespace ScreenFader {
namespace {

struct Curtain final : Behaviour {};

} // namespace

void Transition(Lifetime owner, std::function<void()> whenCovered) {
    const View view = View::FromTemplate("ScreenFade", Stage::Get(Stage::Layer::Fade));
    view.Add<Curtain>().Play(Tween::Fade(view, 1, Seconds, Ease::InOutSine)
                                 .Then([owner = std::move(owner), whenCovered = std::move(whenCovered)] {
                                     // Asked only now, as the owner may have ended during the 0.25
                                     // seconds of covering. The uncovering follows either way.
                                     if (owner.IsAlive())
                                         Log::Guarded(whenCovered);
                                 })
                                 .Then(Tween::Fade(view, 0, Seconds, Ease::InOutSine))
                                 .Then([view] { view.Destroy(); }));
}

} // namespace ScreenFader
} // namespace Engine
