#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct RankTipPanelData : PanelDataBase {
    int idnum = 0; ///< one of `ArticleId`
};

/// The rules of the game that a board ranks.
class RankTipPanel final : public PopUpPanel<RankTipPanelData> {
public:
    static constexpr std::string_view Name = "RankTipPanel";

private:
    void OnOpen() override;

    Text titleText = Bind("titleText");
    Text contentText = Bind("contentText");
};

} // namespace UI
