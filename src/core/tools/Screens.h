#pragma once

#include "core/GameManage.h"
#include "core/UIManager.h"
#include "engine/panel/ScreenFader.h"

inline namespace Tools {

/// Puts a full screen in place of those on the Common layer, behind the fade. The caller may close meanwhile.
template <class Screen>
void FadeToScreen() {
    ScreenFader::Transition(GameManage::Instance().WhileAlive(), [] {
        // A log-out during the fade has put up the login screen, which must stay.
        if (UIManager::Instance().GetUI("LoginPanel"))
            return;
        PanelService::HideAllLayerPanel(PanelLayer::Common);
        PanelService::Open<Screen>(PanelLayer::Common);
    });
}

/// The same in place of the pop-ups too. Nothing happens if the caller is gone before the screen is covered.
template <class Screen>
void FadeTo(const Behaviour& from, PanelLayer layer, typename Screen::DataType data = {}) {
    ScreenFader::Transition(from.WhileAlive(), [layer, data] {
        PanelService::CloseAllLayerPanel(PanelLayer::PopUI);
        PanelService::HideAllLayerPanel(PanelLayer::Common);
        PanelService::Open<Screen>(layer, data);
    });
}

} // namespace Tools
