#pragma once

#include "engine/scene/View.h"
#include "engine/time/Task.h"

inline namespace Engine {

class Image;
class Skeleton;

enum class Ease { Linear, OutQuad, InOutSine, OutBack, OutBounce };

/// A change over time, or a sequence of them, which a behaviour plays. Each step starts from what it finds.
///
///     Play(Tween::Move(item, place, 0.6, Ease::OutBounce).ThenWait(1).Then([this] { Hide(); }));
class [[nodiscard]] Tween {
public:
    /// Takes the eased way through a step, from 0 to 1.
    using Apply = std::function<void(double)>;

    Tween() = default;
    /// `begin` runs when the step starts.
    Tween(double seconds, Ease ease, std::function<Apply()> begin);

    static Tween Scale(const View& view, double to, double seconds, Ease ease = Ease::OutQuad);
    static Tween Move(const View& view, Vec2 to, double seconds, Ease ease = Ease::OutQuad);
    static Tween MoveWorld(const View& view, Vec2 to, double seconds, Ease ease = Ease::OutQuad);
    static Tween Fade(const View& view, double to, double seconds, Ease ease = Ease::OutQuad);
    static Tween Fill(const Image& image, double to, double seconds, Ease ease = Ease::OutQuad);
    static Tween Tint(const Skeleton& skeleton, Color to, double seconds, Ease ease = Ease::OutQuad);
    /// Swings about its scale `vibrato` times, each swing smaller than the last: the first one out to `factor` times
    /// the scale, and every other one back past the start by `elasticity` of its own size. It ends where it began,
    /// also when it is cut short.
    static Tween PunchScale(const View& view, double factor, double seconds, int vibrato, double elasticity);

    Tween Then(Tween next) &&;
    Tween Then(std::function<void()> action) &&;
    Tween ThenWait(double seconds) &&;
    /// Runs `other` alongside, from that many seconds after the start.
    Tween At(double seconds, Tween other) &&;

    static Task Run(Tween tween);

private:
    struct Step {
        double start;
        double seconds;
        Ease ease;
        std::function<Apply()> begin;
        Apply apply;
        bool isDone = false;
    };

    std::vector<Step> _steps;
    double _seconds = 0;
};

} // namespace Engine
