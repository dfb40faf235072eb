/*
 * Declares the ranking screen, which takes no data of its own and holds only an animation and five
 * buttons. They are bound as members, so OnOpen can attach the handlers directly.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

struct RankedPanelData : PanelDataBase {};

/// The ranking screen, from which each board opens.
class RankedPanel final : public Panel<RankedPanelData> {
public:
    static constexpr std::string_view Name = "RankedPanel";

private:
    void OnOpen() override;

    Skeleton paihangbang = Bind("paihangbang");
    ButtonPro& powerBtn = Bind("powerBtn");
    ButtonPro& recruitBtn = Bind("recruitBtn");
    ButtonPro& godBtn = Bind("godBtn");
    ButtonPro& flyBtn = Bind("flyBtn");
    ButtonPro& drawBtn = Bind("drawBtn");
};

} // namespace UI
