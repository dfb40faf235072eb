#pragma once

inline namespace UI {

/// The longest public id that a player can have.
inline constexpr int PublicIdLength = 7;

} // namespace UI
