/*
 * Fills one reward tier with its progress and reward, and sends the claim when its button is
 * tapped.
 */
#include "items/social/ActivityAward.h"

#include "command/InviteCommands.h"

inline namespace UI {

void ActivityAward::Init(const LachineConfigData& data) {
    inviteNumText.SetText(Format("{0}/{1}", data.memberInviters, data.inviters));
    lookNumText.SetText(Format("(vip{0}) {1}/{2}", data.poster, data.memberInviterVips, data.becomeVipNum));
    awardNumText.SetText(Format("{0}", data.reward));
    // Only a claimable tier enables the button. A state other than these three leaves both the
    // button and its label as they were.
    if (data.IsOpen() || data.IsClaimable() || data.IsClaimed()) {
        getBtn.SetInteractable(data.IsClaimable());
        getText.SetText(data.IsOpen() ? "未完成" : data.IsClaimable() ? "领取" : "已领取");
    }
    getBtn.SetClick([id = data.id] { SendCommand<MyCommandList::DoReceiveInviteCommand>(Format("{0}", id)); });
}

} // namespace UI
