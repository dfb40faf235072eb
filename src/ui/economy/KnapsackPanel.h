/*
 * Declares the backpack panel, in which typeBtns picks the category and _list pages through its
 * stacks.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/TabGroup.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

struct KnapsackPanelData : PanelDataBase {};

/// The player's item stacks, by category.
class KnapsackPanel final : public Panel<KnapsackPanelData> {
public:
    static constexpr std::string_view Name = "KnapsackPanel";

private:
    void OnOpen() override;
    void ShowTab(int tab);
    void OnStackChanged(std::string_view message);

    // The order matters: a button's position is sent as the category, so danBtn asks for 1.
    TabGroup typeBtns{*this, {"materialsBtn", "danBtn", "debrisBtn", "otherBtn"}};
    PagedList _list{*this, {.threshold = 0.5}};
};

} // namespace UI
