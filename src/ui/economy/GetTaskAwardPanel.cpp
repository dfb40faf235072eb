/*
 * Shows a task's reward and claims it. Either button sends the finish command and closes the panel
 * at once, without waiting for the answer.
 */
#include "ui/economy/GetTaskAwardPanel.h"

#include "command/RewardCommands.h"

inline namespace UI {

REGISTER_PANEL(GetTaskAwardPanel);

void GetTaskAwardPanel::OnOpen() {
    iconImg.SetSprite(Data().PaysCopper ? "Image/Common/coin_1" : "Image/Common/coin_2");
    // An award of 50 in copper reads +50铜币.
    countText.SetText(Format("+{0}{1}", Data().AwardCount, Data().PaysCopper ? "铜币" : "灵石"));
    normalGetBtn.OnClick(WhileShown(), [this] { Claim("1"); });
    doubleGetBtn.OnClick(WhileShown(), [this] { Claim("0"); });
}

void GetTaskAwardPanel::Claim(const std::string& isDouble) {
    SendCommand<MyCommandList::DoFinishTaskCommand>(Data().TaskId, isDouble);
    CloseSelf();
}

} // namespace UI
