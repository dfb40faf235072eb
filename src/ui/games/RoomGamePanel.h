#pragma once

#include "core/widgets/ButtonPro.h"
#include "items/games/FlyPlayer.h"
#include "items/games/GameResultPage.h"
#include "items/games/RoomUI.h"
#include "model/BattleModel.h"
#include "ui/games/RoomGameData.h"

#include <set>

inline namespace UI {

/// A game in which players stake on rooms, some of which are then struck. The server drives its periods; the screen
/// asks for their state every second and plays each phase as it finds it. Rooms are numbered from 1.
class RoomGamePanel : public Panel<RoomGameData> {
protected:
    struct Rules {
        std::vector<std::string> roomNameList;
        ObservableValue<GameInfoData> BattleModel::*period;
        /// Remembers the phase last handled, from one opening of the screen to the next.
        ObservableValue<GameInfoData> BattleModel::*lastPeriod;
        std::string joinButton;
        std::string music;
        std::string chooseRoomAlert;
        std::string ownName;
        /// Where the player's own avatar stands left of the middle.
        std::set<int> shiftedRooms;
    };

    explicit RoomGamePanel(Rules rules);

    /// Shows the texts that are the game's own. `countdown` is absent once staking is over.
    virtual void ShowPeriod(const GameInfoData& period, std::optional<int> countdown) = 0;
    /// A place for another player in an avatar parent of that size.
    [[nodiscard]] virtual Vec2 RandomPlace(Vec2 roomSize) const = 0;
    /// From the killer's entrance until the struck rooms are emptied.
    virtual Task Strike() = 0;
    virtual void HideStrike() = 0;
    virtual void OpenRecords() = 0;

    [[nodiscard]] int RoomCount() const { return static_cast<int>(_rules.roomNameList.size()); }
    [[nodiscard]] static bool RoomIsKill(int roomID);
    /// The killer sweeps in, and is gone that long after it set out.
    Task ShowKiller(double seconds);
    /// A flash and a tremor; a `force` of 1 is the real strike.
    void Jolt(double force);

    Text timeText = Bind("timeText");
    Text failRoomNameText = Bind("failRoomNameText");

private:
    void OnInit() final;
    void OnOpen() final;
    void OnShow() final;
    void OnHide() final;

    /// Handles those events of that kind that belong to this game.
    template <class Event>
    void OnOwn(void (RoomGamePanel::*handler)());
    [[nodiscard]] const GameInfoData& Period() const;
    [[nodiscard]] bool IsRoom(int room) const { return room >= 1 && room <= RoomCount(); }

    Task Poll();
    void OnPeriodState();
    void StartPhase(int phase);
    void ShowCountdown(std::optional<int> seconds);
    void ShowRoom(const RoomData& room);
    void FlyInto(int room, RoleUI* avatar);
    void PlaceOwnAvatar(int room);
    void RemoveOwnAvatar();
    /// Hides the names in the player's room that the player's own avatar would cover.
    void KeepOwnAvatarClear();

    void ShowTiers();
    [[nodiscard]] bool CheckStaking() const;
    void OnRoomTapped(int room);
    void OnTransferAnswer(bool isSuccess);
    void OnJoinTapped();
    void SubmitJoinGame();
    void OnJoinAnswer(bool isSuccess);
    void ChooseRoomButton(int room);
    void SetButtonsInteractable(bool isInteractable);

    void InitGame();
    Task KillerComingGame();
    Task ResultGame();
    void ShowResult();

    const Rules _rules;

    std::vector<RoomUI*> roomWalletList = Bind("roomWalletList");
    std::vector<ButtonPro*> roomBtnList = Bind("roomBtnList");
    std::vector<View> roomRoleParentList = Bind("roomRoleParentList");
    Template roleUI = Bind("roleUI");
    Template flyPlayer = Bind("flyPlayer");
    View playerParent = Bind("playerParent");
    View board = Bind("board");
    View gloom = Bind("gloom");
    View flash = Bind("flash");
    View killerComing = Bind("killerComing");
    GameResultPage& ResultPage = Bind("ResultPage");
    DropDown Dropdown = Bind("Dropdown");
    ButtonPro& joinBtn = Bind(_rules.joinButton);
    ButtonPro& closeBtn = Bind("closeBtn");
    ButtonPro& recordBtn = Bind("recordBtn");
    Text stoneNumText = Bind("stoneNumText");
    Text putText = Bind("putText");

    ObjectPool<FlyPlayer> _figurePool;
    ObjectPool<RoleUI> _avatarPool;
    /// Those in the drop-down. The model's may be the other game's.
    std::vector<GamePriceData> _tiers;
    int _roomNum = 0;   ///< where the player stands; 0 for nowhere
    int _roomUpNum = 0; ///< where the player has asked to go
    /// Where the last stake was sent; 0 once a transfer has overtaken it.
    int _joiningRoom = 0;
    /// A stake was accepted in this period, which the polls may not show yet.
    bool _hasJoined = false;
    RoleUI* _curPlayer = nullptr;
    Job _poll;
    Job _routine;
    Job _darkening;
};

} // namespace UI
