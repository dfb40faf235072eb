/*
 * Switches the game between portrait and landscape, always changing the device orientation and the
 * interface's reference resolution together, so that layouts keep matching the screen.
 */
#pragma once

#include "engine/app/AppContainer.h"
#include "engine/device/Device.h"
#include "engine/scene/Stage.h"

inline namespace Manage {

class ScreenOrientationSystem final : public SystemBase {
public:
    static constexpr Vec2 PortraitReference{750, 1500};

    // Swaps the two sides of the portrait reference: 750 by 1500 becomes 1500 by 750.
    void SetLandscape() {
        Device::Current().SetOrientation(Orientation::LandscapeLeft);
        Stage::SetReferenceResolution({PortraitReference.y, PortraitReference.x});
    }

    void SetPortrait() {
        Device::Current().SetOrientation(Orientation::Portrait);
        Stage::SetReferenceResolution(PortraitReference);
    }
};

} // namespace Manage
