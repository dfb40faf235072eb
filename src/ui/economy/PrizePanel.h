/*
 * Declares the lottery screen, whose draws run from a button through Draw to the server and back
 * into the FinishDraw task. Balance and prices are mirrored in number fields from the models, for
 * Draw to compare.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "core/widgets/RowFill.h"
#include "engine/panel/PanelBase.h"
#include "event/LotteryEvents.h"

inline namespace UI {

struct PrizePanelData : PanelDataBase {};

/// The lottery: its prize board, and a single draw or a multi-draw for spirit stones.
class PrizePanel final : public Panel<PrizePanelData> {
public:
    static constexpr std::string_view Name = "PrizePanel";

    // Public because PrizeGetPanel calls it once the player has confirmed the prizes.
    void PlayIdle();

private:
    void OnInit() override { copperBtn.OpenDebounce = stoneBtn.OpenDebounce = true; }
    void OnOpen() override;
    void FollowModels();
    void Draw(const std::string& type, float price);
    // Takes the answer by value: the task goes on after its first wait, when the event handler's
    // reference may no longer be valid.
    Task FinishDraw(MyEventList::DoLotteryEvent answer);
    void AllowDraws(bool isAllowed);

    Skeleton tanbao = Bind("tanbao");
    ScrollView Scroll = Bind("Scroll");
    View content = Bind("content");
    Template tileTemplate = Bind("tileTemplate");
    RowFill _tiles{*this};
    Text oneNumberText = Bind("oneNumberText");
    Text allNumberText = Bind("allNumberText");
    Text copperText = Bind("copperText");
    Text stoneText = Bind("stoneText");
    ButtonPro& oneBtn = Bind("oneBtn");
    ButtonPro& allBtn = Bind("allBtn");
    ButtonPro& copperBtn = Bind("copperBtn");
    ButtonPro& stoneBtn = Bind("stoneBtn");
    ButtonPro& recordBtn = Bind("recordBtn");
    ButtonPro& closeBtn = Bind("closeBtn");
    // Updated together with stoneText whenever the user data changes.
    float stoneNum = 0;
    float oneStoneNum = 0;
    float allStoneNum = 0;
};

} // namespace UI
