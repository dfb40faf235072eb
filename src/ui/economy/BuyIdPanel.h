#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct BuyIdPanelData : PanelDataBase {};

/// The shop of player IDs that are easy to remember.
class BuyIdPanel final : public PopUpPanel<BuyIdPanelData> {
public:
    static constexpr std::string_view Name = "BuyIdPanel";

private:
    void OnOpen() override;
    void ShowAll();
    void Search(const std::string& keyword);

    InputField searchIdInput = Bind("searchIdInput");
    ButtonPro& searchBtn = Bind("searchBtn");
    ButtonPro& recordBtn = Bind("recordBtn");
    PagedList _list{*this, {.rowTemplate = "niceIdTemplate"}};
};

} // namespace UI
