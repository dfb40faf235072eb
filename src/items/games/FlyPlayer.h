#pragma once

#include "engine/app/Random.h"
#include "engine/scene/Behaviour.h"

inline namespace UI {

/// The figure that rides a sword from one of the screen's lower corners into a room.
class FlyPlayer final : public Behaviour {
public:
    /// `endPos` is a world position. The figure is hidden again when `endBack` is called, a second later.
    void StartFly(Vec2 endPos, std::function<void()> endBack) {
        constexpr double StartScale = 0.5;
        const View& figure = GetView();
        const bool isFromRight = Random::Int(1, 9) % 2 == 0;
        const double x = isFromRight ? Random::Int(300, 899) : Random::Int(-999, -600);
        figure.SetActive(true);
        figure.SetPosition({x, -1100});
        figure.SetScale(StartScale);
        figure.SetMirrored(isFromRight);
        Play(Tween::MoveWorld(figure, endPos, 0.8)
                 .At(0.6, Tween::Scale(figure, StartScale * 0.2, 0.4))
                 .Then([figure, endBack = std::move(endBack)] {
                     figure.SetActive(false);
                     endBack();
                 }));
    }
};

} // namespace UI
