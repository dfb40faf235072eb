#pragma once

#include "command/AccountCommands.h"
#include "command/AlchemyCommands.h"
#include "command/AnimalCommands.h"
#include "command/BattleCommands.h"
#include "command/ConfigCommands.h"
#include "command/ContentCommands.h"
#include "command/InviteCommands.h"
#include "command/LotteryCommands.h"
#include "command/MailCommands.h"
#include "command/MarketCommands.h"
#include "command/PacksackCommands.h"
#include "command/PlayerCommands.h"
#include "command/PunchClockCommands.h"
#include "command/RewardCommands.h"
#include "command/SkillCommands.h"
#include "command/SpiritTreeCommands.h"
#include "command/UnionCommands.h"
#include "command/WalletCommands.h"

/// Notes every model value that changes and every event that is sent, in order, so that a test sees all that a
/// command did and not only what it expected.
class Effects {
public:
    Effects();

    /// What happened since the last call, such as "GamePriceDatas GetPriceListEvent(2)".
    std::string Take() { return std::exchange(_notes, {}); }

private:
    void WatchModels();
    void WatchEvents();
    void Note(const std::string& what) { _notes += (_notes.empty() ? "" : " ") + what; }

    Scope _scope;
    std::string _notes;
};
