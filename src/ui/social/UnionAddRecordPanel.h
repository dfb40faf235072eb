#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"

inline namespace UI {

struct UnionAddRecordPanelData : PanelDataBase {};

/// Who was asked to join the player's chamber, and what they answered.
class UnionAddRecordPanel final : public PopUpPanel<UnionAddRecordPanelData> {
public:
    static constexpr std::string_view Name = "UnionAddRecordPanel";

private:
    void OnOpen() override;
    void ShowTab(int tab);

    TabGroup _btnList{*this, {"allBtn", "agreeBtn", "planBtn", "refuseBtn"}};
    PagedList _list{*this, {.rowTemplate = "UnionRecoredInfo"}};
};

} // namespace UI
