#pragma once

#include "net/Paging.h"
#include "net/Router.h"

#include <utility>

namespace Server {

// Each area keeps its own state and binds its own paths. Answers leave out the keys that no screen reads.
void ServeAccount(Router& router);
void ServeUploads(Router& router);
void ServeServiceChat(Router& router);
void ServeWeather(Router& router);
void ServeGrowth(Router& router);
void ServeWallet(Router& router);
void ServeRankings(Router& router);
void ServeSignIn(Router& router);
void ServeTasks(Router& router);
void ServeMail(Router& router);
void ServeContent(Router& router);
void ServeInvitations(Router& router);
void ServeAlchemy(Router& router);
void ServeLottery(Router& router);
void ServeMarket(Router& router);
void ServeBackpack(Router& router);
void ServeChamber(Router& router);
void ServePets(Router& router);
void ServeSpiritTree(Router& router);
void ServeSkills(Router& router);
void ServePunchClock(Router& router);
void ServeRoomGames(Router& router);
void ServeBattle(Router& router);
void ServeDevelopment(Router& router);

inline void ServeAllAreas(Router& router) {
    for (const auto serve :
         {ServeAccount,   ServeGrowth,  ServeWallet,      ServeRankings,   ServeSignIn,      ServeTasks,
          ServeMail,      ServeContent, ServeInvitations, ServeAlchemy,    ServeLottery,     ServeMarket,
          ServeBackpack,  ServeChamber, ServePets,        ServeSpiritTree, ServeSkills,      ServePunchClock,
          ServeRoomGames, ServeBattle,  ServeDevelopment, ServeUploads,    ServeServiceChat, ServeWeather})
        serve(router);
}

/// The keys by which a prize or a drop names its item. Areas differ in what they call the name and the amount.
inline Json DescribeGoods(const Goods& goods, const std::string& titleKey, const std::string& amountKey) {
    return {{"type", Code(goods.item.kind)},
            {"configId", goods.item.id},
            {titleKey, goods.item.Title()},
            {amountKey, goods.amount}};
}

/// Where a reward stands. The values are the `status` of tasks and of invitation tiers.
enum class Claim { Open, Ready, Claimed };

inline Claim ClaimOf(bool isEarned, bool isClaimed) {
    if (isClaimed)
        return Claim::Claimed;
    return isEarned ? Claim::Ready : Claim::Open;
}

inline void RequireReady(Claim claim) {
    Require(claim == Claim::Ready, claim == Claim::Open ? "尚未达成领取条件" : "奖励已领取");
}

/// A friend and the spirit power that they have produced, as the friend list and the tree's records both show it.
Json DescribeFriend(const Person& person);
/// Those whom the player invited, or else those whom they invited in turn.
std::span<const Person> Friends(const World& world, bool direct);

} // namespace Server
