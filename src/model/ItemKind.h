#pragma once

#include "engine/data/Format.h"

inline namespace Model {

/// What a backpack stack, a drop or a prize is. With the item's id it picks the item's pictures.
namespace ItemKind {

enum : int { CopperCoins, SpiritStones, Material, Pill, Fragment, Prop };

/// The server sends the kind as text. Anything but a whole number reads as 0.
inline int Of(std::string_view type) {
    return ParseInt(type).value_or(0);
}

/// The currency of a price; nothing for a code that names neither.
inline std::optional<int> CoinOf(std::string_view type) {
    return type == "0" || type == "1" ? std::optional(Of(type)) : std::nullopt;
}

} // namespace ItemKind
} // namespace Model
