#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct TreeRulePanelData : PanelDataBase {};

/// The spirit tree's rules, which stand in its template.
class TreeRulePanel final : public PopUpPanel<TreeRulePanelData> {
public:
    static constexpr std::string_view Name = "TreeRulePanel";
};

} // namespace UI
