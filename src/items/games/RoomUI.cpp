/*
 * Keeps the avatars of a room, which are borrowed from a pool, apart from the head count, which
 * can be higher. AddRole enters a named avatar in the list, Land makes it visible later and
 * settles which nicknames stay readable, and the clearing methods hand avatars back to the pool.
 */
#include "items/games/RoomUI.h"

#include <algorithm>

inline namespace UI {

// An empty list gives an empty name. When all the names are taken, two avatars can end up with the
// same one.
std::string RoomUI::GetNickName(const std::vector<std::string>& nickNameList) const {
    for (const std::string& name : nickNameList) {
        if (std::ranges::find(roleList, name, &RoleUI::NickName) == roleList.end())
            return name;
    }
    return nickNameList.empty() ? "" : nickNameList.back();
}

void RoomUI::AddRole(RoleUI& roleUI, ObjectPool<RoleUI>& roleUIPool, const std::string& name) {
    // At 20 avatars the oldest is recycled before the new one enters, so the list stays within
    // Capacity. The head count is left alone, since it counts more than the avatars shown.
    if (std::ssize(roleList) == Capacity) {
        roleUIPool.Recycle(*roleList.front());
        roleList.pop_front();
    }
    roleUI.Init(name);
    roleList.push_back(&roleUI);
    _roleUIPool = &roleUIPool;
}

void RoomUI::Land(RoleUI& roleUI, const RoleUI* self) {
    // An avatar that was recycled on its way is no longer in the list, and one that is already
    // active has landed before.
    if (std::ranges::find(roleList, &roleUI) == roleList.end() || roleUI.GetView().IsActive())
        return;
    // Twenty nicknames on one terrace would be a blot, so the newest wins its place.
    for (RoleUI* other : roleList) {
        if (other->GetView().IsActive())
            other->YieldNameTo(roleUI);
    }
    if (self && self->GetView().IsActive())
        roleUI.ClearWayFor(*self);
    // This comes last because the loop above skips hidden avatars, and with them the newcomer,
    // whose name tag would otherwise overlap itself and be hidden.
    roleUI.GetView().SetActive(true);
}

void RoomUI::ClearWayFor(const RoleUI& self) {
    for (RoleUI* role : roleList) {
        if (role->GetView().IsActive())
            role->ClearWayFor(self);
    }
}

void RoomUI::ClearRole() {
    // No name matches an empty list, so every avatar goes back to the pool. The count is then
    // reset by hand: 35 people with 20 avatars would leave 15.
    ClearRoleByNickName({});
    roleListNum = 0;
}

void RoomUI::ClearRoleByNickName(const std::vector<std::string>& nickNameList) {
    // Taking the old list out first lets the avatars that stay be pushed back during the loop,
    // still oldest first.
    for (RoleUI* role : std::exchange(roleList, {})) {
        if (std::ranges::find(nickNameList, role->NickName()) != nickNameList.end()) {
            roleList.push_back(role);
        } else {
            // AddRole sets the pool whenever it adds an avatar, so the pointer is set if there is
            // anything to recycle.
            _roleUIPool->Recycle(*role);
            --roleListNum;
        }
    }
}

void RoomUI::UpdateNum(const RoomData& room) {
    // An update that repeats the amount neither rewrites the text nor starts the punch.
    if (room.amount == lastAmount)
        return;
    lastAmount = room.amount;
    roomCountText.SetText(Shown(room.amount));
    _punch.Stop();
    _punch = Play(Tween::PunchScale(GetView(), 1.3, 0.2, 10, 1));
}

} // namespace UI
