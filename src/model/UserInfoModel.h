#pragma once

#include "engine/app/AppContainer.h"

#include <string>

inline namespace Model {

/// The login token and the player.
struct UserInfoModel final : ModelBase {
    std::string SaToken;
};

} // namespace Model
