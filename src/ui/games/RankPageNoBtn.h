#pragma once

#include "core/widgets/PopUpPanel.h"
#include "items/games/RankBoard.h"

inline namespace UI {

enum class RankNoBtnType { power, recruit };

struct RankPageNoBtnData : PanelDataBase {
    UI::RankNoBtnType RankNoBtnType = UI::RankNoBtnType::power;
};

/// The combat-power board or the recruit board, which have no weeks.
class RankPageNoBtn final : public PopUpPanel<RankPageNoBtnData> {
public:
    static constexpr std::string_view Name = "RankPageNoBtn";

private:
    void OnOpen() override;

    RankBoard _board{*this};
};

} // namespace UI
