/*
 * Passes vibration requests to a plugin that Init obtains from the Android host; until Init has
 * found one, Vibrate only logs and Cancel does nothing.
 */
#include "core/sdk/AndroidUtils.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"
#include "engine/device/AndroidHost.h"

inline namespace Tools {
namespace AndroidUtils {
namespace {

// Returns a reference so that Init can fill the shared slot which the other functions read.
std::shared_ptr<VibrationPlugin>& Plugin() {
    return Shared<std::shared_ptr<VibrationPlugin>>();
}

} // namespace

void Init() {
    AndroidHost* host = AndroidHost::Current();
    if (!host)
        return;
    Log::Debug("has activity");
    Plugin() = host->MakeVibrationPlugin();
    if (Plugin())
        Log::Debug("has context");
}

void Vibrate(std::int64_t milliseconds) {
    if (Plugin())
        Plugin()->Vibrate(milliseconds);
    else
        Log::Debug("vibrationPlugin is null");
}

void Cancel() {
    if (Plugin())
        Plugin()->Cancel();
}

} // namespace AndroidUtils
} // namespace Tools
