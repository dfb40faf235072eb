#pragma once

#include "engine/scene/Views.h"

inline namespace UI {

/// An avatar in its frame.
class HeadControl final : public Behaviour {
public:
    void SetHead(const std::string& url);
    /// Back to the default picture.
    void ClearHead();
    /// The first three ranks have frames of their own.
    void SetHeadMask(int type);

private:
    Image img = Bind("img");
    Image mask = Bind("mask");
    Job _load;
};

} // namespace UI
