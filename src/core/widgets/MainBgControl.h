#pragma once

#include "engine/scene/Views.h"

#include <algorithm>

inline namespace UI {

/// Drags a background up and down. Without `Init` both limits are 0, so it stays where it is.
class MainBgControl final : public Behaviour {
public:
    static bool Fits(const View& view) { return DragArea::Fits(view); }

    MainBgControl() {
        DragArea(GetView().Item()).OnDrag(WhileAlive(), [this](Vec2 step) {
            const Vec2 position = bgImage.Position();
            bgImage.SetPosition({position.x, std::clamp(position.y + step.y, _bottomMax, _topMax)});
        });
    }

    void Init() {
        _topMax = 635;
        _bottomMax = -587.5;
    }

private:
    View bgImage = Bind("bgImage");
    double _topMax = 0;
    double _bottomMax = 0;
};

} // namespace UI
