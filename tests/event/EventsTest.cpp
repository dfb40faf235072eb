// Only the events' own headers: every event is found where a reader looks for one, and is a plain value.
#include "event/AccountEvents.h"
#include "event/AlchemyEvents.h"
#include "event/AnimalEvents.h"
#include "event/BattleEvents.h"
#include "event/ConfigEvents.h"
#include "event/ContentEvents.h"
#include "event/InviteEvents.h"
#include "event/LotteryEvents.h"
#include "event/MailEvents.h"
#include "event/MarketEvents.h"
#include "event/PacksackEvents.h"
#include "event/PlayerEvents.h"
#include "event/PunchClockEvents.h"
#include "event/RewardEvents.h"
#include "event/SkillEvents.h"
#include "event/SpiritTreeEvents.h"
#include "event/UnionEvents.h"
#include "event/WalletEvents.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace MyEventList;

// True when each listed type can be built without arguments and also copied. One type that lacks
// either makes the whole fold false, while an empty list would count as true.
template <class... Events>
constexpr bool AreValues = ((std::is_default_constructible_v<Events> && std::is_copy_constructible_v<Events>)&&...);

// All the work happens at compile time, so running this test cannot fail. An event that is missing
// from the headers above, or that stops being a plain value, breaks the build instead.
TEST(Events, AreValuesDeclaredTogether) {
    // A new event is covered only once it is added here by hand, and a renamed one has to be
    // renamed here too. A constructor that demands arguments would fail the first trait, and a
    // move-only member such as a unique_ptr the second.
    static_assert(
        AreValues<LoginEvent, LogoutEvent, ModifyUserInfoEvent, ModifyPhoneEvent, SubmitRealNameCheckSuccessEvent,
                  GetVerifyCodeEvent, SubmitAlchemyEvent, SubmitHastenAlchemyEvent, SubmitReceivePillEvent,
                  DoUserAnimalSeatEvent, DoReceiveEggEvent, DoSupplementEvent, DoUpSeatEvent, SubmitJoinEvent,
                  SubmitTransferRoomEvent, GetPriceListEvent, GetGameResultEvent, GetRuntimeDataEvent,
                  GetGameRecordEvent, GetKillListEvent, GetMyJoinGameRecordEvent, GetHundredKillRecordEvent,
                  GetTenKillRecordEvent, GetGameRankEvent, GetConfigEvent, ShowMianPopEvent, DoReceiveInviteEvent,
                  DoLotteryEvent, CollectEmailEvent, SendEmailEvent, DoConsignEvent, DoWantEvent, DoBuyProductEvent,
                  DoSaleProductEvent, SubmitCancelSellEvent, SubmitCancelWantEvent, ChooseProduct, SubmitSalePropEvent,
                  SubmitTransferVipEvent, SubmitUseVipEvent, UpgradeEvent, FreeGetMoneyEvent, SubmitPunchClockEvent,
                  SubmitClockEvent, UserSignEvent, UserRepairSignEvent, DoFinishTaskEvent, DoActiveOrUpSkillEvent,
                  DoChangeSkillStatusEvent, DoReceiveFruitEvent, SubmitApplyChamberEvent, SubmitAddChamberMemberEvent,
                  SubmitExchangeEvent, UserBuyIdEvent>);
}

} // namespace
