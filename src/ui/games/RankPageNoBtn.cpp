/*
 * Shows one of two boards without weeks, with the heading and the request chosen by the same flag.
 */
#include "ui/games/RankPageNoBtn.h"

#include "command/WalletCommands.h"

inline namespace UI {

REGISTER_PANEL(RankPageNoBtn);

void RankPageNoBtn::OnOpen() {
    const bool isPower = Data().RankNoBtnType == RankNoBtnType::power;
    if (isPower)
        _board.Open("战力排行榜", "当前角色战力");
    else
        _board.Open("招募排行榜", "当前邀请人数");
    // The empty optional stands where RankPage sends a week.
    SendCommand<MyCommandList::GetRankDataCommand>(isPower ? "0" : "1", std::nullopt);
}

} // namespace UI
