/*
 * Declares the chamber list panel, a plain Panel rather than a pop-up, from which the rules and
 * the application form are opened.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "core/widgets/PagedList.h"
#include "engine/panel/PanelBase.h"
#include "model/UnionRecords.h"

inline namespace UI {

struct UnionPanelData : PanelDataBase {};

/// The list of chambers, and the way to become a president.
class UnionPanel final : public Panel<UnionPanelData> {
public:
    static constexpr std::string_view Name = "UnionPanel";

private:
    void OnOpen() override;
    // Sets applyBtn's visibility, whether it can be pressed, and its caption from the state of the
    // application.
    void ShowApplication(const ApplyChamberInfo& info);

    Skeleton gonghui = Bind("gonghui");
    ButtonPro& ruleBtn = Bind("ruleBtn");
    ButtonPro& applyBtn = Bind("applyBtn");
    Text applyText = Bind("applyText");
    PagedList _list{*this, {.rowTemplate = "unionInfo"}};
};

} // namespace UI
