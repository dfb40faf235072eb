#pragma once

#include "engine/scene/Views.h"

inline namespace UI {

/// Lets taps through where its picture is transparent.
struct IrregularButton final : Behaviour {
    static bool Fits(const View& view) { return Image::Fits(view); }

    IrregularButton() { Image(GetView().Item()).SetAlphaHitTestThreshold(0.1); }
};

} // namespace UI
