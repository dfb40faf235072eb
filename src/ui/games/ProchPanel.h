#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

struct ProchPanelData : PanelDataBase {};

/// The hub from which the player enters the room games.
class ProchPanel final : public Panel<ProchPanelData> {
public:
    static constexpr std::string_view Name = "ProchPanel";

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
