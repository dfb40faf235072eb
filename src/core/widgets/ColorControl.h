#pragma once

#include "engine/app/Shared.h"
#include "engine/scene/Stage.h"

inline namespace UI {

/// The palette of the pills' names, from its template.
class ColorControl {
public:
    static ColorControl& Instance() { return Shared<ColorControl>(); }

    /// An id beyond the list, which a server may send, gets the first colour.
    [[nodiscard]] Color GetColor(std::int64_t id) const {
        return colorList.at(id >= 0 && id < std::ssize(colorList) ? id : 0);
    }

private:
    std::vector<Color> colorList =
        View::FromTemplate("ColorControl", Stage::Get(Stage::Layer::Bg)).Property<std::vector<Color>>("colorList");
};

} // namespace UI
