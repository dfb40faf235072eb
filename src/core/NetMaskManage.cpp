#include "core/NetMaskManage.h"

inline namespace Manage {

void NetMaskManage::ShowLoading() {
    if (!loadingSpinner) {
        Log::Warning("LoadingSpinner 未设置！");
        return;
    }
    if (loadingSpinner.IsActive())
        return;
    // Most answers come at once, and the room games ask every second: only a slow one is worth a spinner and lost taps.
    loadingSpinner.SetAlpha(0);
    loadingSpinner.SetTakesInput(false);
    loadingSpinner.SetActive(true);
    _reveal = Play(Tween()
                       .ThenWait(0.3)
                       .Then([this] { loadingSpinner.SetTakesInput(true); })
                       .Then(Tween::Fade(loadingSpinner, 1, 0.2)));
}

void NetMaskManage::HideLoading() {
    _reveal.Stop();
    loadingSpinner.SetActive(false);
}

} // namespace Manage
