#pragma once

#include "engine/device/Gallery.h"
#include "engine/device/Location.h"

#include <memory>
#include <string>

inline namespace Engine {

enum class Reachability { None, MobileData, LocalNetwork };

/// Each also says where the screen may turn by itself: between the two landscapes, or nowhere.
enum class Orientation { Portrait, LandscapeLeft };

enum class OperatingSystem { Desktop, Android, Ios };

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    static Device& Current();
    static void Install(std::shared_ptr<Device> device);

    virtual OperatingSystem System() = 0;
    virtual Gallery& GetGallery() = 0;
    virtual LocationService& GetLocation() = 0;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// In the browser; http and https only.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual Reachability NetworkReachability() = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
};

std::shared_ptr<Device> MakeDesktopDevice();

} // namespace Engine
