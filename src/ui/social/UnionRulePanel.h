#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct UnionRulePanelData : PanelDataBase {};

/// The chambers' rules, as the server words them.
class UnionRulePanel final : public PopUpPanel<UnionRulePanelData> {
public:
    static constexpr std::string_view Name = "UnionRulePanel";

private:
    void OnOpen() override;

    Text contentText = Bind("contentText");
};

} // namespace UI
