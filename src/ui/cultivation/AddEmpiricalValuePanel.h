/*
 * Declares a pop-up whose single type field decides which of three forms it takes. The forms share
 * the progress bar, the grade display and the free claim, and differ in which of two action
 * buttons they offer.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "event/PlayerEvents.h"
#include "items/home/Property.h"
#include "model/PlayerRecords.h"

inline namespace UI {

struct AddEmpiricalValuePanelData : PanelDataBase {
    std::string type; ///< "0" level, "1" strength, "2" spirit power
};

/// Raises the level, or restores strength or spirit power: at a price, or by a free claim.
class AddEmpiricalValuePanel final : public PopUpPanel<AddEmpiricalValuePanelData> {
public:
    static constexpr std::string_view Name = "AddEmpiricalValuePanel";

private:
    void OnOpen() override;
    void OnUpgraded(const MyEventList::UpgradeEvent& event);
    void Fill(const UserLevelInfo& info);
    void ShowLevel(const UserLevelInfo& info);
    void ShowStrength(const UserLevelInfo& info);
    void ShowSpiritPower(const UserLevelInfo& info);
    void ShowPill(int pillId, int effect);
    void ShowFreeClaim(std::string_view title, std::string_view amount, int claimsLeft, int claimsPerDay);
    void ShowGrade(const UserLevelInfo& info);

    Text bgText = Bind("bgText");
    Image gradeImg = Bind("gradeImg");
    Text gradeText = Bind("gradeText");
    // Ordered by grade: the view at index i stands for grade i + 1.
    std::vector<View> players = Bind("players");
    Skeleton shengji = Bind("shengji");
    // The member bears the name of its type. Inside the class plain `Property` means this member,
    // so the type has to be written `UI::Property`.
    UI::Property& Property = Bind("Property");
    View hintText = Bind("hintText");
    ButtonPro& joinBtn = Bind("joinBtn");
    // coinImg and numText belong to the pill offered with joinBtn, while exeCoinImg and
    // coinNumText show the price beside exeBtn.
    Image coinImg = Bind("coinImg");
    Text numText = Bind("numText");
    ButtonPro& exeBtn = Bind("exeBtn");
    Image exeCoinImg = Bind("exeCoinImg");
    Text coinNumText = Bind("coinNumText");
    View maxLevelImg = Bind("maxLevelImg");
    ButtonPro& advertisingBtn = Bind("advertisingBtn");
    Text residueText = Bind("residueText");
    Text getText = Bind("getText");
    Text freeGetText = Bind("freeGetText");

    // Written by ShowLevel and read when exeBtn is clicked.
    bool _isNeed = false; ///< the next step is a breakthrough
};

} // namespace UI
