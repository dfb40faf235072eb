#pragma once

#include <limits>

inline namespace Engine {

/// In degrees; NaN while unknown.
struct Coordinates {
    float latitude = std::numeric_limits<float>::quiet_NaN();
    float longitude = std::numeric_limits<float>::quiet_NaN();
};

/// Finds where the device is.
class LocationService {
public:
    enum class Status { Stopped, Initialising, Running, Failed };

    virtual ~LocationService() = default;

    virtual bool IsEnabledByUser() = 0;
    /// Both in metres. A move shorter than `updateDistance` is not reported.
    virtual void Start(double desiredAccuracy, double updateDistance) = 0;
    virtual void Stop() = 0;
    virtual Status GetStatus() = 0;
    virtual Coordinates LastPosition() = 0;
};

/// The system's own source of positions, if it has one.
LocationService& DesktopLocation();

} // namespace Engine
