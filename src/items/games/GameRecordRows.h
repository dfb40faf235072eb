/*
 * Holds the rows for the records of the island game and the realm game. Two of them count how
 * often a room was struck. The other two show the player's periods and derive from PeriodRecord,
 * whose ShowPeriod fills what both games have in common. Each Init calls it first and then adds
 * the struck rooms in its own way: one picture for the island game, a list of pictures for the
 * realm game.
 */
#pragma once

#include "engine/data/Format.h"
#include "items/games/RoomPlaque.h"
#include "model/BattleRecords.h"

inline namespace UI {

/// How often an island was struck.
class FlyUpKillRecord final : public Behaviour {
public:
    void ShowItem(int count, const std::string& room) {
        killNum.SetText(Format("{0}", count));
        ShowRoomPlaque(roomName, room);
    }

private:
    Text killNum = Bind("killNum");
    Image roomName = Bind("roomName");
};

/// How often a realm was struck.
class GodBodyKillRecord final : public Behaviour {
public:
    void ShowItem(int count, const std::string& room) {
        // The realm row puts an x before the number, so 3 reads "x3", where the island row shows a
        // plain "3".
        killNum.SetText(Format("x{0}", count));
        ShowRoomPlaque(roomImg, room);
    }

private:
    Text killNum = Bind("killNum");
    Image roomImg = Bind("roomImg");
};

/// What a period's row shows in both games.
class PeriodRecord : public Behaviour {
protected:
    // The room, stake and profit views are bound under different names in the two games, so the
    // derived rows pass them in. The time and result views have the same names in both and are
    // bound here.
    void ShowPeriod(const GameRecordData& data, const Image& room, const Text& stake, const Text& profit) {
        timeText.SetText(Format("{0}回 {1}", data.periodNum, data.createTime));
        sucObj.SetActive(data.IsWon());
        failObj.SetActive(!data.IsWon());
        ShowRoomPlaque(room, data.roomTitle);
        stake.SetText(Shown(data.totalMoney));
        profit.SetText(Shown(data.profitMoney));
    }

private:
    Text timeText = Bind("timeText");
    View sucObj = Bind("sucObj");
    View failObj = Bind("failObj");
};

/// One of the player's periods in the island game.
class FlyUpRecord final : public PeriodRecord {
public:
    void Init(const GameRecordData& data) {
        ShowPeriod(data, selectImg, takeText, getText);
        // Calling front() on an empty vector is undefined, so the list is checked first. With no
        // struck room the picture is left as it was; with several, the first one is shown.
        if (!data.killRooms.empty())
            ShowRoomPlaque(selectFailImg, data.killRooms.front());
    }

private:
    Text takeText = Bind("takeText");
    Text getText = Bind("getText");
    Image selectImg = Bind("selectImg");
    Image selectFailImg = Bind("selectFailImg");
};

/// One of the player's periods in the realm game.
class GodBodyRecord final : public PeriodRecord {
public:
    void Init(const GameRecordData& data) {
        ShowPeriod(data, myRoom, joinNumText, getNumText);
        ShowRoomPlaques(failRooms, data.killRooms);
        // From four struck rooms on, the label sits higher to fit the extra line: three rooms put
        // it at -12.7, four at 7.2.
        const bool takesMoreLines = data.killRooms.size() >= 4;
        yaowangText.SetPosition({-273.9, takesMoreLines ? 7.2 : -12.7});
    }

private:
    Text joinNumText = Bind("joinNumText");
    Text getNumText = Bind("getNumText");
    Image myRoom = Bind("myRoom");
    std::vector<Image> failRooms = Bind("failRooms");
    View yaowangText = Bind("yaowangText");
};

} // namespace UI
