#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/data/Decimal.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

struct NavigationPanelData : PanelDataBase {};

/// The two balances and the seven tabs, which stay over the full screens from login to log-out.
class NavigationPanel final : public Panel<NavigationPanelData> {
public:
    static constexpr std::string_view Name = "NavigationPanel";

    void SetCoinData(Decimal beans, Decimal gemstone);
    void PunchScaleCopperBtn();

private:
    struct Tab {
        ButtonPro& button;
        View marker;
        std::string_view screen;
    };

    void OnOpen() override;
    void OnDebouncedClick(ButtonPro& button, std::function<void()> listener);
    void SwitchTo(std::string_view screen);
    void Mark(std::string_view screen);
    [[nodiscard]] std::vector<Tab> BindTabs() const;

    ButtonPro& copperBtn = Bind("copperBtn");
    ButtonPro& stoneBtn = Bind("stoneBtn");
    Text copperText = Bind("copperText");
    Text stoneText = Bind("stoneText");
    std::vector<Tab> _tabs = BindTabs();
};

} // namespace UI
