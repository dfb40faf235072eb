/*
 * Shows the prizes held in the config model after a draw, and clears them again on closing. The
 * confirm button also sets the lottery panel behind it back to its idle animation.
 */
#include "ui/economy/PrizeGetPanel.h"

#include "command/LotteryCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "engine/audio/AudioPlayer.h"
#include "items/economy/danBgImg.h"
#include "ui/economy/PrizePanel.h"

inline namespace UI {

REGISTER_PANEL(PrizeGetPanel);

void PrizeGetPanel::OnOpen() {
    GetModel<ConfigModel>().LotteryReward.SubscribeWithValue(WhileShown(), [this](const auto& prizes) {
        // Empties the container not in use, which may hold tiles from an earlier opening: a
        // multi-draw clears contentOne and fills contentAll.
        MyTools::ClearData(Data().isAll ? contentOne : contentAll);
        danBgImg::Fill(_tiles, Data().isAll ? contentAll : contentOne, tileTemplate, prizes);
        Scroll.SetEmpty(prizes.empty());
    });
    GetBtn.OnClick(WhileShown(), [this] {
        // The lottery panel may not be there, hence the test.
        if (auto* lottery = PanelService::Get<PrizePanel>())
            lottery->PlayIdle();
        ShrinkAndClose();
    });
    SendCommand<MyCommandList::GetIndexConfigCommand>();
    SendCommand<MyCommandList::GetUserInfoCommand>();
    AudioPlayer::PlaySound("获得奖励");
}

void PrizeGetPanel::OnClose() {
    // OnOpen subscribes with the held value, so prizes left here would appear at the next opening.
    GetModel<ConfigModel>().LotteryReward.Set({});
}

} // namespace UI
