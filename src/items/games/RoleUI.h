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
        if (Overlap(nameTag, other.nameTag))
            nameTag.SetActive(false);
    }

    /// Hides its nickname where the player's own figure, its name or its stake would cover it: the player stands over
    /// the crowd, and a bigger figure than the others.
    void ClearWayFor(const RoleUI& self) {
        for (const View* part : {&self.roleMy, &self.nameTag, &self.investObj}) {
            if (part->IsActive() && Overlap(nameTag, *part))
                nameTag.SetActive(false);
        }
    }

    [[nodiscard]] const std::string& NickName() const { return nickName; }

private:
    static bool Overlap(const View& one, const View& other) {
        const Vec2 apart = one.WorldPosition() - other.WorldPosition();
        const Vec2 reach = (one.Size() + other.Size()) * 0.5;
        return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
    }

    View roleOther = Bind("roleOther");
    View roleMy = Bind("roleMy");
    View nameTag = Bind("nameTag");
    Text roomCountText = Bind("roomCountText");
    View investObj = Bind("investObj");
    Text investNumText = Bind("investNumText");
    std::string nickName;
};

} // namespace UI
