#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct DropRecordPanelData : PanelDataBase {};

/// The backpack's changes, ten to a page.
class DropRecordPanel final : public PopUpPanel<DropRecordPanelData> {
public:
    static constexpr std::string_view Name = "DropRecordPanel";

private:
    void OnOpen() override;

    PagedList _list{*this, {.threshold = 0.5, .scrollToTop = false}};
};

} // namespace UI
