#pragma once

#include "core/GameManage.h"
#include "core/UIManager.h"
#include "engine/panel/ScreenFader.h"

inline namespace Tools {

/// Puts a full screen in place of those on the Common layer, behind the fade. The caller may close meanwhile.
template <class Screen>
void FadeToScreen() {
    ScreenFader::Transition(GameManage::Instance().WhileAlive(), [] {
        PanelService::HideAllLayerPanel(PanelLayer::Common);
        PanelService::Open<Screen>(PanelLayer::Common);
    });
}

} // namespace Tools
