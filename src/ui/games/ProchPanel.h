#pragma once

#include "core/UIManager.h"
#include "core/widgets/ButtonPro.h"
#include "engine/panel/ScreenFader.h"

inline namespace UI {

struct ProchPanelData : PanelDataBase {};

/// The hub from which the player enters the room games.
class ProchPanel final : public Panel<ProchPanelData> {
public:
    static constexpr std::string_view Name = "ProchPanel";

    /// The way into and out of the hub: behind the fade, `T` takes the place of all pop-ups and full screens.
    template <class T>
    static void FadeTo(const Behaviour& from, PanelLayer layer, typename T::DataType data = {}) {
        ScreenFader::Transition(from.WhileAlive(), [layer, data] {
            PanelService::CloseAllLayerPanel(PanelLayer::PopUI);
            PanelService::HideAllLayerPanel(PanelLayer::Common);
            PanelService::Open<T>(layer, data);
        });
    }

private:
    void OnInit() override;
    void OnOpen() override;

    Skeleton xyxbeijing = Bind("xyxbeijing");
    ButtonPro& closeBtn = Bind("closeBtn");
    ButtonPro& flyBtn = Bind("flyBtn");
    ButtonPro& godBtn = Bind("godBtn");
    ButtonPro& drawBtn = Bind("drawBtn");
};

} // namespace UI
