/*
 * Declares the pop-up that pays out a task's reward. Whoever opens it supplies the task, the
 * amount and the currency; the panel shows them and sends the claim.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "engine/data/Decimal.h"

inline namespace UI {

struct GetTaskAwardPanelData : PanelDataBase {
    int TaskId = 0;
    // Shown as given; the panel does no doubling itself.
    Decimal AwardCount;
    // False means spirit stones.
    bool PaysCopper = false;
};

/// Offers a finished task's reward, plain or doubled.
class GetTaskAwardPanel final : public PopUpPanel<GetTaskAwardPanelData> {
public:
    static constexpr std::string_view Name = "GetTaskAwardPanel";

private:
    void OnOpen() override;
    void Claim(const std::string& isDouble);

    Image iconImg = Bind("iconImg");
    Text countText = Bind("countText");
    ButtonPro& normalGetBtn = Bind("normalGetBtn");
    ButtonPro& doubleGetBtn = Bind("doubleGetBtn");
};

} // namespace UI
