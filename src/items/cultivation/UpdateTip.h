#pragma once

#include "engine/scene/Views.h"

inline namespace UI {

/// A value before and after an upgrade.
class UpdateTip final : public Behaviour {
public:
    void Init(std::string_view before, std::string_view after) {
        beforeText.SetText(before);
        afterText.SetText(after);
    }

private:
    Text beforeText = Bind("beforeText");
    Text afterText = Bind("afterText");
};

} // namespace UI
