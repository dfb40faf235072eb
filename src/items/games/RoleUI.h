#pragma once

#include "engine/data/Format.h"
#include "engine/scene/Views.h"

#include <cmath>

inline namespace UI {

/// A player in a room. Its position is that of its feet.
class RoleUI final : public Behaviour {
public:
    void Init(const std::string& name) {
        nickName = name;
        // The tag shows a few letters; laying out more for a whole crowd would only cost time.
        roomCountText.SetText(Utf8Prefix(name, 64));
        nameTag.SetActive(!name.empty());
        investObj.SetActive(false);
    }

    void SetIsSelf(bool isSelf) {
        roleOther.SetActive(!isSelf);
        roleMy.SetActive(isSelf);
    }

    void RefreshInvest(int invest) {
        investObj.SetActive(invest > 0);
        investNumText.SetText(Format("{0}", invest));
    }

    void Recycle() { GetView().SetActive(false); }

    /// Hides its nickname when that of the other, who stands in the same room, would overlap it.
    void YieldNameTo(const RoleUI& other) {
        const Vec2 apart = nameTag.WorldPosition() - other.nameTag.WorldPosition();
        const Vec2 reach = (nameTag.Size() + other.nameTag.Size()) * 0.5;
        if (std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y)
            nameTag.SetActive(false);
    }

    [[nodiscard]] const std::string& NickName() const { return nickName; }

private:
    View roleOther = Bind("roleOther");
    View roleMy = Bind("roleMy");
    View nameTag = Bind("nameTag");
    Text roomCountText = Bind("roomCountText");
    View investObj = Bind("investObj");
    Text investNumText = Bind("investNumText");
    std::string nickName;
};

} // namespace UI
