#pragma once

#include "core/widgets/ButtonPro.h"

inline namespace UI {

/// A fruit that sways on the spirit tree until it is picked.
class SpiritFruit final : public Behaviour {
public:
    void Init(std::function<void()> onTapped);
    /// Leaves the tree, flies there and is gone.
    void MoveTo(const View& target, double seconds);

private:
    ButtonPro& actionBtn = Bind("actionBtn");
    View animator = Bind("animator");
};

} // namespace UI
