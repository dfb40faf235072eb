/*
 * Declares the panel for one chamber, which must be given its ID when opened. The president's card
 * and the member list are filled from separate answers, so either may appear first.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "items/social/UnionCards.h"

inline namespace UI {

struct UnionInfoPanelData : PanelDataBase {
    int id = 0; ///< the chamber's
};

/// One chamber's president and members.
class UnionInfoPanel final : public PopUpPanel<UnionInfoPanelData> {
public:
    static constexpr std::string_view Name = "UnionInfoPanel";

    UnionInfoPanel() : PopUpPanel(Entrance::AtOnce) {}

private:
    void OnOpen() override;
    // Closes through CloseSelf, where other panels here use ShrinkAndClose after a submission.
    void OnCloseClicked() override { CloseSelf(); }

    Text personNumText = Bind("personNumText");
    ButtonPro& applyBtn = Bind("applyBtn");
    ButtonPro& addBtn = Bind("addBtn");
    UnionPresidentInfo& unionPresident = Bind("unionPresident");
    PagedList _list{*this, {.rowTemplate = "unionMemberInfo"}};
};

} // namespace UI
