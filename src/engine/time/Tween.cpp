/*
 * Builds tweens as lists of timed steps and plays them as a task. The factories supply a step's
 * begin function, the chaining methods shift start times and extend the total length, and Run goes
 * through the steps once a frame until that length has passed.
 */
#include "engine/time/Tween.h"

#include "engine/scene/Views.h"

#include <QEasingCurve>

#include <cmath>
#include <numbers>

inline namespace Engine {
namespace {

double Eased(Ease ease, double way) {
    // Indexed by the value of Ease, so the order has to match that enum.
    static const std::array<QEasingCurve, 5> curves{QEasingCurve::Linear, QEasingCurve::OutQuad,
                                                    QEasingCurve::InOutSine, QEasingCurve::OutBack,
                                                    QEasingCurve::OutBounce};
    return way >= 1 ? 1 : curves.at(static_cast<std::size_t>(ease)).valueForProgress(way);
}

double Mix(double from, double to, double share) {
    return std::lerp(from, to, share);
}

Vec2 Mix(Vec2 from, Vec2 to, double share) {
    return {Mix(from.x, to.x, share), Mix(from.y, to.y, share)};
}

Color Mix(Color from, Color to, double share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

template <class Target, class Value>
Tween Towards(const Target& target, Value (Target::*get)() const, void (Target::*set)(Value) const, Value to,
              double seconds, Ease ease) {
    // The outer function runs when the step begins, so `from` is the value found then, not the one
    // at the time the tween was built. Both functions hold a copy of the target.
    return Tween(seconds, ease, [=]() -> Tween::Apply {
        return [=, from = (target.*get)()](double share) { (target.*set)(Mix(from, to, share)); };
    });
}

} // namespace

Tween::Tween(double seconds, Ease ease, std::function<Apply()> begin)
    : _steps{{0, seconds, ease, std::move(begin)}}, _seconds(seconds) {}

Tween Tween::Scale(const View& view, double to, double seconds, Ease ease) {
    return Towards(view, &View::Scale, &View::SetScale, to, seconds, ease);
}

Tween Tween::Move(const View& view, Vec2 to, double seconds, Ease ease) {
    return Towards(view, &View::Position, &View::SetPosition, to, seconds, ease);
}

Tween Tween::MoveWorld(const View& view, Vec2 to, double seconds, Ease ease) {
    return Towards(view, &View::WorldPosition, &View::SetWorldPosition, to, seconds, ease);
}

Tween Tween::Fade(const View& view, double to, double seconds, Ease ease) {
    return Towards(view, &View::Alpha, &View::SetAlpha, to, seconds, ease);
}

Tween Tween::Fill(const Image& image, double to, double seconds, Ease ease) {
    return Towards(image, &Image::Fill, &Image::SetFill, to, seconds, ease);
}

Tween Tween::Tint(const Skeleton& skeleton, Color to, double seconds, Ease ease) {
    return Towards(skeleton, &Skeleton::Tint, &Skeleton::SetTint, to, seconds, ease);
}

Tween Tween::PunchScale(const View& view, double factor, double seconds, int vibrato, double elasticity) {
    // At least one swing, which also keeps the division below from dividing by zero.
    const int swings = std::max(1, vibrato);
    // Swing k of n lasts 1/n of the way and reaches (n - k)/n of the first: out when k is even, back when it is odd.
    const auto offset = [=](double way) {
        if (way >= 1)
            return 0.0;
        // With factor 1.2, 4 swings, elasticity 0.5 and way 0.375, the product is 1.5: swing 1,
        // halfway through. Its reach is 0.2 * 3/4 = 0.15, the sign is -0.5 and the sine is 1, so
        // the offset is -0.075.
        const int swing = std::min(static_cast<int>(way * swings), swings - 1);
        const double reach = (factor - 1) * (swings - swing) / swings;
        const double sign = swing % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0, 1.0);
        return sign * reach * std::sin((way * swings - swing) * std::numbers::pi);
    };
    return Tween(seconds, Ease::Linear, [=]() -> Apply {
        // The deleter runs although the pointer is null, once the last copy of the apply function
        // is gone. That resets the punch even when the tween is dropped midway.
        const std::shared_ptr<void> restore(nullptr, [view](void*) { view.SetPunch(1); });
        return [view, offset, restore](double way) { view.SetPunch(1 + offset(way)); };
    });
}

Tween Tween::Then(Tween next) && {
    return std::move(*this).At(_seconds, std::move(next));
}

Tween Tween::Then(std::function<void()> action) && {
    return std::move(*this).Then(Tween(0, Ease::Linear, [action = std::move(action)]() -> Apply {
        action();
        return [](double) {};
    }));
}

Tween Tween::ThenWait(double seconds) && {
    // No step is added; the greater length alone delays what Then appends and keeps Run going.
    _seconds += seconds;
    return std::move(*this);
}

Tween Tween::At(double seconds, Tween other) && {
    // Inner timing is kept: a step at 0.5 s in a tween added at 2 s starts at 2.5 s.
    for (Step& step : other._steps) {
        step.start += seconds;
        _steps.push_back(std::move(step));
    }
    // The other tween may end before the steps already here, so the later end counts.
    _seconds = std::max(_seconds, seconds + other._seconds);
    return std::move(*this);
}

Task Tween::Run(Tween tween) {
    for (const double start = Clock::Now();;) {
        const double elapsed = Clock::Now() - start + Clock::Slack;
        for (Step& step : tween._steps) {
            if (step.isDone || elapsed < step.start)
                continue;
            if (!step.apply)
                step.apply = step.begin();
            // A step of zero seconds is done at once, so the division below is never reached for
            // it. A long frame still begins and finishes each step it passes, in list order.
            step.isDone = elapsed >= step.start + step.seconds;
            step.apply(Eased(step.ease, step.isDone ? 1 : (elapsed - Clock::Slack - step.start) / step.seconds));
        }
        if (elapsed >= tween._seconds)
            co_return;
        co_await NextFrame();
    }
}

} // namespace Engine
