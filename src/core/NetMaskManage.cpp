#include "core/NetMaskManage.h"

inline namespace Manage {

void NetMaskManage::ShowLoading() {
    if (!loadingSpinner) {
        Log::Warning("LoadingSpinner 未设置！");
        return;
    }
    if (loadingSpinner.IsActive())
        return;
    // The mask takes every tap at once, so that a slow answer cannot be asked for twice. Most answers come at once,
    // and the room games ask every second: only a slow one is worth showing the spinner for.
    loadingSpinner.SetAlpha(0);
    loadingSpinner.SetActive(true);
    _reveal = Play(Tween().ThenWait(0.3).Then(Tween::Fade(loadingSpinner, 1, 0.2)));
}

void NetMaskManage::HideLoading() {
    _reveal.Stop();
    loadingSpinner.SetActive(false);
}

} // namespace Manage
