#pragma once

#include "engine/data/Format.h"

#include <vector>

namespace Server {

/// The values are the `type` of backpack stacks, drops and prizes.
enum class Kind { Copper, Stone, Material, Pill, Fragment, Prop };

/// Anything that a player can hold, the two coins included.
struct Item {
    Kind kind = Kind::Copper;
    int id = 0;

    [[nodiscard]] bool IsCoin() const { return kind <= Kind::Stone; }
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] std::string Description() const;
    /// Its usual price in spirit stones.
    [[nodiscard]] Decimal Worth() const;

    auto operator<=>(const Item&) const = default;
};

struct Goods {
    Item item;
    Decimal amount;
};

constexpr int PetCount = 6;
constexpr int PillCount = 9;
constexpr int MaterialsPerPill = 3;
constexpr int HighestVip = 4;

constexpr Item Copper{Kind::Copper};
constexpr Item Stone{Kind::Stone};
// A prop's id is the number of its picture.
constexpr Item Fruit{Kind::Prop, 8};
constexpr Item Egg{Kind::Prop, 6};
constexpr std::array<int, HighestVip> VipCardIds{3, 4, 5, 7};

constexpr Item Material(int id) {
    return {Kind::Material, id};
}

constexpr Item Pill(int id) {
    return {Kind::Pill, id};
}

constexpr Item Fragment(int id) {
    return {Kind::Fragment, id};
}

constexpr Item VipCard(int level) {
    return {Kind::Prop, VipCardIds.at(level - 1)};
}

/// 0 for anything but a VIP card.
constexpr int VipLevelOf(Item item) {
    for (int level = 1; level <= HighestVip; ++level)
        if (item == VipCard(level))
            return level;
    return 0;
}

/// The market and the backpack number their tabs from the materials on.
constexpr int TabOf(Kind kind) {
    return static_cast<int>(kind) - static_cast<int>(Kind::Material);
}

/// Everything but the coins, kind by kind.
const std::vector<Item>& AllItems();
/// What the pill of that id is refined from.
std::vector<Item> MaterialsOfTier(int tier);

std::string PetName(int petId);
/// Seat n, from 1, is that of pet n + 1: the first pet has none to raise.
std::string SeatName(int seatId);
/// The stage of cultivation that a level belongs to.
std::string StageName(int level);

} // namespace Server
