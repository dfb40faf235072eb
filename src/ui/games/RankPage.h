#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"
#include "items/games/RankBoard.h"

inline namespace UI {

/// The draw has no board yet.
enum class RankType { god, fly, draw };

struct RankPageData : PanelDataBase {
    UI::RankType RankType = UI::RankType::god;
};

/// A room game's board, of this week or the last.
class RankPage final : public PopUpPanel<RankPageData> {
public:
    static constexpr std::string_view Name = "RankPage";

private:
    void OnOpen() override;

    ButtonPro& ruleBtn = Bind("ruleBtn");
    TabGroup _btnList{*this, {"curWeekBtn", "lastWeekBtn"}};
    RankBoard _board{*this};
};

} // namespace UI
