/*
 * Declares the sign-in pop-up. One list of days feeds the calendar, made from a template, and a
 * fixed set of milestone cells, so both are redrawn together.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"
#include "items/economy/SignInCells.h"

inline namespace UI {

struct SignInPanelData : PanelDataBase {};

/// The sign-in calendar. The server decides which days are due, missed and signed.
class SignInPanel final : public PopUpPanel<SignInPanelData> {
public:
    static constexpr std::string_view Name = "SignInPanel";

private:
    void OnOpen() override;
    void FillCalendar(const std::vector<SignInConfig>& days);
    void FillMilestones(std::span<const SignInConfig> days);

    ScrollView Scroll = Bind("Scroll");
    View Content = Bind("Content");
    Template dayTemplate = Bind("dayTemplate");
    RowFill _days{*this};
    Text signInDayText = Bind("signInDayText");
    Image progressImg = Bind("progressImg");
    ButtonPro& signInBtn = Bind("signInBtn");
    // Shown just while the list contains a missed day, which is when _repairDay has a day to send.
    ButtonPro& repairBtn = Bind("repairBtn");
    // Filled from the front by FillMilestones, so the cells must be listed in the order they are
    // to be read.
    std::array<SignInSell*, 4> _signInSellList{Bind("SignInSell1"), Bind("SignInSell2"), Bind("SignInSell3"),
                                               Bind("SignInSell4")};
    int _repairDay = 0; ///< the first that was missed
};

} // namespace UI
