#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct dealPanelData : PanelDataBase {
    int idNum = 0; ///< one of `ArticleId`
};

/// Shows an article of the server, such as the user agreement.
class dealPanel final : public PopUpPanel<dealPanelData> {
public:
    static constexpr std::string_view Name = "dealPanel";

private:
    void OnInit() override;
    void OnOpen() override;

    Text titleText = Bind("titleText");
    Text contentText = Bind("contentText");
};

} // namespace UI
