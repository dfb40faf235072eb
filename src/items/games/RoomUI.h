#pragma once

#include "engine/app/ObjectPool.h"
#include "items/games/RoleUI.h"
#include "model/BattleRecords.h"

#include <deque>

inline namespace UI {

/// A room's pot, and the other players who stand in the room.
class RoomUI final : public Behaviour {
public:
    /// The most avatars that a room shows. It counts any number.
    static constexpr int Capacity = 20;

    [[nodiscard]] int GetRoleCount() const { return roleListNum; }
    void AddRoleNum(int count) { roleListNum += count; }

    /// The first of these names that no avatar bears, or else the last.
    [[nodiscard]] std::string GetNickName(const std::vector<std::string>& nickNameList) const;
    /// In a full room the oldest avatar makes way.
    void AddRole(RoleUI& roleUI, ObjectPool<RoleUI>& roleUIPool, const std::string& name);
    /// Shows an avatar whose figure has arrived, unless it has left the room meanwhile, where the player's own, if
    /// shown, leaves room for its name.
    void Land(RoleUI& roleUI, const RoleUI* self);
    /// Hides the names that the player's own avatar covers.
    void ClearWayFor(const RoleUI& self);

    void ClearRole();
    /// Keeps only the avatars that bear one of these names.
    void ClearRoleByNickName(const std::vector<std::string>& nickNameList);

    void UpdateNum(const RoomData& room);

private:
    Text roomCountText = Bind("roomCountText");
    Decimal lastAmount;
    std::deque<RoleUI*> roleList; ///< oldest first
    int roleListNum = 0;
    ObjectPool<RoleUI>* _roleUIPool = nullptr;
    Job _punch;
};

} // namespace UI
