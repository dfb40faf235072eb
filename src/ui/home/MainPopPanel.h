#pragma once

#include "core/widgets/PopUpPanel.h"
#include "model/ContentRecords.h"

inline namespace UI {

struct MainPopPanelData : PanelDataBase {
    Model::PopInfo PopInfo;
};

/// One of the day's posters. Closing it lets the next one show.
class MainPopPanel final : public PopUpPanel<MainPopPanelData> {
public:
    static constexpr std::string_view Name = "MainPopPanel";

private:
    void OnShow() override;
    void OnClose() override;

    Image img = Bind("img");
};

} // namespace UI
