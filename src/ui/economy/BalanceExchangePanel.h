#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct BalanceExchangePanelData : PanelDataBase {};

// Declared only, so far.
class BalanceExchangePanel final : public Panel<BalanceExchangePanelData> {
public:
    static constexpr std::string_view Name = "BalanceExchangePanel";
};

} // namespace UI
