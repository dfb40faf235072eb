#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

/// What the two room games and their record panels are opened with.
struct RoomGameData : PanelDataBase {
    int SceneType = 0; ///< a `RoomGameScene`
};

} // namespace UI
