#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct SpiritTreeRecordPanelData : PanelDataBase {};

/// The players who contributed to the spirit tree, with a search by id.
class SpiritTreeRecordPanel final : public PopUpPanel<SpiritTreeRecordPanelData> {
public:
    static constexpr std::string_view Name = "SpiritTreeRecordPanel";

private:
    void OnInit() override;
    void OnOpen() override;
    void Search();

    InputField searchIdInput = Bind("searchIdInput");
    ButtonPro& searchBtn = Bind("searchBtn");
    PagedList _list{*this, {.threshold = 0.5}};
};

} // namespace UI
