#pragma once

#include "engine/panel/PanelBase.h"

inline namespace UI {

struct MyFriendPanelData : PanelDataBase {};

// Declared only, so far.
class MyFriendPanel final : public Panel<MyFriendPanelData> {
public:
    static constexpr std::string_view Name = "MyFriendPanel";
};

} // namespace UI
