/*
 * Plays the two room games, FlyUpPanel and GodBodyPanel, against a scripted server and a clock
 * that the tests move on. A test changes the shared period record, the next poll carries it to the
 * panel, and the test then looks at avatars, texts, sounds and requests at set times within the
 * phase. Enter must come before At, since it fixes the moment from which At counts. Tests of
 * behaviour common to both panels run once for each Kind; those tied to one panel's timing or
 * layout use the plain fixture.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "ui/games/FlyUpPanel.h"
#include "ui/games/GodBodyPanel.h"

namespace {

constexpr const char* PollPath = "/mp/game/runTimeData";
constexpr const char* JoinPath = "/mp/game/joinGame";
constexpr const char* TransferPath = "/mp/game/transferRoom";
constexpr const char* StrikePath = "/mp/game/getKillInfo";
constexpr const char* ResultPath = "/mp/game/gameSettlement";

// Holds what differs between the two panels, so that one test body can serve both. secondRoom
// completes the picture path expected on the result page when room 2 falls.
struct Kind {
    int scene;
    std::string panel;
    std::string joinBtn;
    std::string music;
    std::string chooseAlert;
    std::string secondRoom;
};

const Kind Islands{RoomGameScene::Island, "FlyUpPanel", "liveBtn", "渡劫飞仙bgm", "请选择岛屿", "大荒"};
const Kind Realms{RoomGameScene::Realm, "GodBodyPanel", "joinBtn", "游戏时间", "请选择房间", "分神境"};

// GoogleTest builds the parameter's part of the test name from this text, so it must be unique and
// made of letters, digits or underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.panel;
}

/// A room with that many players, whose names are numbered.
Json Room(int room, int players, int firstName = 1) {
    // firstName keeps the names of several rooms apart: Room(3, 8, 21) numbers its players 21 to
    // 28.
    std::vector<std::string> names;
    for (int i = 0; i < players; ++i)
        names.push_back(Format("青云道友{0}", firstName + i));
    // Each player adds 10 to the pot, so Room(1, 3) holds 30 and a fourth player makes it 40.
    return {{"roomNum", room}, {"num", players}, {"amount", 10 * players}, {"nickNameList", names}};
}

/// A room game against a scripted server, whose polls answer with `period`.
class RoomGame : public testing::Test {
protected:
    RoomGame() {
        // The callback reads period at the time of each request, so a later period.Set shows up
        // with the next poll without scripting the path again.
        game.wire.AnswerWith(PollPath, [this](const HttpRequest&) { return Success(period); });
        game.wire.Answer("/mp/game/gamePriceList", R"([{"id": 7, "price": 2.50}, {"id": 8, "price": 10}])"_json);
        game.wire.Answer(JoinPath);
        game.wire.Answer(TransferPath);
        game.wire.Answer(StrikePath, std::vector{2});
        game.wire.Answer(ResultPath, R"({"amount": 10, "profit": 12.50, "status": 0})"_json);
    }

    // Opens the panel by name and hands it the scene as data, which lets the same call open either
    // kind.
    void Open(const Kind& kind) {
        UIManager::Instance().OpenUI({kind.panel, PanelLayer::PopUI, RoomGameData{.SceneType = kind.scene}});
        game.Settle();
    }

    /// Returns in the frame in which the next poll's answer is shown.
    void Poll() {
        // Waits for a new success line in the log instead of a fixed time. The count before the
        // wait is taken once, in the capture, so earlier polls do not end it. The text must match
        // the one the program logs, or the wait misses the answer.
        const auto answers = [this] { return std::ranges::count(game.log, "获取游戏数据成功"); };
        game.AdvanceUntil([&, before = answers()] { return answers() > before; });
    }

    // The clock is read after the poll, so the phase starts when the panel is shown the new status
    // and not when the test sets it.
    void Enter(int phase) {
        period.Set("gameStatus", phase);
        Poll();
        _phaseStart = Clock::Now();
    }

    /// That far into the phase.
    void At(double seconds) { game.Advance(_phaseStart + seconds - Clock::Now()); }

    // Replaces the whole list, but the panel learns of it at its next poll.
    void SetRooms(const std::vector<Json>& rooms) { period.Set("roomList", rooms); }
    // Rooms count from 1 and the views from 0, so room 4 is roomBtnList[3].
    static std::string Button(int room) { return Format("roomBtnList[{0}]", room - 1); }
    // Counts the other players who have landed in the room. The player's own roleMy and figures
    // still in flight, named flyPlayer, are left out.
    std::size_t Players(int room) const { return game.Count(Format("roomRoleParentList[{0}]/roleOther", room - 1)); }
    std::ptrdiff_t Heard(const std::string& sound) const { return std::ranges::count(game.audio.sounds, sound); }

    /// The room whose picture is nearest to each view of that name.
    std::vector<int> RoomsWith(const std::string& name, Vec2 offset = {}) const {
        const auto buttons = game.FindAll("roomBtnList");
        std::vector<int> rooms;
        for (const View& view : game.FindAll(name)) {
            // The offset is taken off first, so a bolt hanging 460 above room 2 is matched to room
            // 2 when the offset is {0, 460}. The nearest button wins at whatever distance, so a
            // stray view is still given a room.
            const auto nearest = std::ranges::min_element(buttons, {}, [&](const View& button) {
                const Vec2 apart = view.WorldPosition() - offset - button.WorldPosition();
                return std::hypot(apart.x, apart.y);
            });
            rooms.push_back(static_cast<int>(nearest - buttons.begin()) + 1);
        }
        return rooms;
    }

    Game game;
    // The period number is too large for 32 bits, so cutting it short anywhere would show in the
    // texts and bodies. The time is in milliseconds.
    Json period = R"({"periodNum": 5000000001, "gameStatus": 0, "time": 18900, "worldMoney": 3620.50})"_json;

private:
    double _phaseStart = 0;
};

class EitherRoomGame : public RoomGame, public testing::WithParamInterface<Kind> {
protected:
    const Kind& kind = GetParam();

    std::string Body(const std::string& fields) const {
        // Doubled braces are literal ones. For a scene of 1, the field "roomNum":3 becomes
        // {"roomNum":3,"sceneType":1}. Bodies are compared as text, so the order of the fields
        // counts.
        return Format(R"({{{0},"sceneType":{1}}})", fields, kind.scene);
    }
};

// With an empty prefix, the names end in the panel alone, as in PlaysAWholePeriod/FlyUpPanel.
INSTANTIATE_TEST_SUITE_P(, EitherRoomGame, testing::Values(Islands, Realms), testing::PrintToStringParamName());

TEST_P(EitherRoomGame, PlaysAWholePeriod) {
    SetRooms({Room(1, 3), Room(2, 2)});
    Open(kind);
    EXPECT_EQ(game.audio.music, kind.music);
    EXPECT_EQ(game.TextOf("stoneNumText"), "3620.50");

    // Without a stake, a tap just moves the avatar: room 1 replaces room 4 and no transfer is
    // sent.
    game.Tap(Button(4));
    game.Tap(Button(1));
    EXPECT_THAT(RoomsWith("roleMy"), ElementsAre(1));
    EXPECT_THAT(game.wire.Bodies(TransferPath), IsEmpty());
    // Option 1 is the second tier, the one with id 8 and price 10, hence the 8 in the join body.
    game.Choose("Dropdown", 1);
    game.Tap(kind.joinBtn);
    EXPECT_THAT(game.wire.Bodies(JoinPath), ElementsAre(Body(R"("id":8,"roomNum":1)")));
    period.Set("myselfMoney", 10.5_m).Set("roomNum", 1);
    Poll();
    EXPECT_EQ(game.TextOf("putText"), "我已投入:10.5");
    EXPECT_EQ(game.TextOf("investNumText"), "10");

    // Holding the answer keeps the transfer pending long enough to see the buttons locked. The
    // refusal must then leave both avatar and mark in room 1.
    game.wire.Hold(TransferPath);
    game.Tap(Button(3));
    EXPECT_FALSE(game.IsInteractable(kind.joinBtn));
    EXPECT_FALSE(game.IsInteractable(Button(5)));
    game.wire.Reply(TransferPath, Failure("房间已满"));
    game.Frame();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("房间已满"));
    EXPECT_THAT(RoomsWith("roleMy"), ElementsAre(1));
    EXPECT_THAT(RoomsWith("chosenMark"), ElementsAre(1));

    game.wire.Answer(TransferPath);
    game.Tap(Button(2));
    game.Tap(Button(2));
    // The refused move to room 3 is the first body. Two taps on room 2 add just one more.
    EXPECT_THAT(game.wire.Bodies(TransferPath), ElementsAre(Body(R"("roomNum":3)"), Body(R"("roomNum":2)")));
    EXPECT_THAT(RoomsWith("roleMy"), ElementsAre(2));
    EXPECT_THAT(RoomsWith("chosenMark"), ElementsAre(2));

    // Room 2 drops out of the server's list as the strike begins, yet its two players must stay on
    // screen until the strike fells them, between 9.2 and 10.4 seconds.
    SetRooms({Room(1, 3)});
    Enter(GameInfoData::Strike);
    game.Tap(Button(1));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("已停止投入"));
    At(9.2);
    EXPECT_THAT(game.wire.Bodies(StrikePath), ElementsAre(Body(R"("periodNum":5000000001)")));
    EXPECT_FALSE(game.IsInteractable(kind.joinBtn));
    EXPECT_EQ(Players(2), 2);
    At(10.4);
    EXPECT_EQ(Players(1), 3);
    EXPECT_EQ(Players(2), 0);
    EXPECT_FALSE(game.IsShown("roleMy"));

    // Status 1 is a loss; the fixture's own answer has status 0, a win, and a later test uses -1
    // for a player who took no part.
    game.wire.Answer(ResultPath, R"({"amount": 10.5, "profit": 0, "status": 1})"_json);
    Enter(GameInfoData::Result);
    At(1);
    // The settlement sends the period number as a string, while the strike request above sends it
    // as a number.
    EXPECT_THAT(game.wire.Bodies(ResultPath), ElementsAre(Body(R"("periodNum":"5000000001")")));
    EXPECT_EQ(game.TextOf("failInText"), "10.5");
    EXPECT_EQ(game.Count("killRoomNameList"), 1);
    EXPECT_EQ(game.PictureOf("killRoomNameList"), "Image/Common/" + kind.secondRoom);
    game.Photograph(kind.panel + "-lost");
    // The page closes by itself: at 5.2 seconds the countdown still shows 1, and by 5.4 the page
    // is gone.
    At(5.2);
    EXPECT_EQ(game.TextOf("countDownText"), "1");
    At(5.4);
    EXPECT_FALSE(game.IsShown("ResultPage"));

    // The next period reports no stake and no rooms, so avatars, mark and pots must clear.
    period.Set("myselfMoney", 0).Set("roomNum", 0);
    SetRooms({});
    Enter(GameInfoData::Staking);
    EXPECT_EQ(game.Count("roleUI"), 0);
    EXPECT_FALSE(game.IsShown("chosenMark"));
    EXPECT_EQ(game.TextOf("roomWalletList[0]"), "0");
    game.Tap(Button(3));
    EXPECT_THAT(RoomsWith("roleMy"), ElementsAre(3));
    // Still the two transfers from before: with the old stake gone, the tap on room 3 is a plain
    // choice again.
    EXPECT_THAT(game.wire.Bodies(TransferPath), SizeIs(2));
}

TEST_P(EitherRoomGame, JoinsOnlyWithARoomAndOneOfItsOwnTiers) {
    Open(kind);
    game.Tap(kind.joinBtn);
    game.Tap(Button(1));
    // Option 2 is the empty one behind the two tiers. The first attempt to join fails for want of
    // a room, this one for want of a tier.
    game.Choose("Dropdown", 2);
    game.Tap(kind.joinBtn);
    EXPECT_THAT(game.TakeToasts(), ElementsAre(kind.chooseAlert, "请选择正确的档位！"));
    EXPECT_EQ(Heard("join"), 1);

    // The model still holds the tiers, but this time the player is shown none.
    PanelService::CloseAllPopPanel();
    game.wire.Unscript("/mp/game/gamePriceList");
    Open(kind);
    game.Tap(Button(1));
    game.Tap(kind.joinBtn);
    EXPECT_THAT(game.TakeToasts(), ElementsAre("请选择正确的档位！"));
    EXPECT_THAT(game.wire.Bodies(JoinPath), IsEmpty());
}

TEST_P(EitherRoomGame, OffersNoTierAsAnEmptyOption) {
    Open(kind);
    game.Choose("Dropdown", 2);
    EXPECT_THAT(game.Texts("Dropdown"), IsEmpty());
    game.Tap("Dropdown");
    // Two tiers and the empty option make three, though the menu has only two texts.
    EXPECT_EQ(game.Count("menu/option"), 3);
    EXPECT_THAT(game.Texts("menu"), ElementsAre("2.50", "10"));
    game.Photograph(kind.panel + "-noTier");
}

TEST_P(EitherRoomGame, APotThatGrowsSwingsSmallerTenTimes) {
    SetRooms({Room(1, 3)});
    Open(kind);
    SetRooms({Room(1, 4)});
    Poll();
    const std::vector<double> swings = game.Swings("roomWalletList[0]", 0.25);
    ASSERT_THAT(swings, SizeIs(10));
    // The swings change sides and shrink by a tenth of the first: 0.3, then -0.27, then 0.24, down
    // to -0.03 for the tenth.
    for (std::size_t swing = 0; swing < swings.size(); ++swing)
        EXPECT_NEAR(swings[swing], (swing % 2 == 0 ? 0.3 : -0.3) * (10 - swing) / 10, 0.01) << swing;
    EXPECT_EQ(game.TextOf("roomWalletList[0]"), "40");
}

TEST_P(EitherRoomGame, FindsAnEarlierStakeAndWins) {
    // The stake is in the period before the panel opens, so avatar and mark must come from the
    // poll and not from a tap.
    period.Set("myselfMoney", 10).Set("roomNum", 4);
    Open(kind);
    EXPECT_THAT(RoomsWith("roleMy"), ElementsAre(4));
    EXPECT_THAT(RoomsWith("chosenMark"), ElementsAre(4));
    EXPECT_EQ(game.Find("roleUI").WorldPosition().x, game.Find("roomRoleParentList[3]").WorldPosition().x - 50);

    // Rooms 0 and 99 do not exist and must be passed over, which leaves one fallen room on the
    // result page. The player stands in room 4 and so wins.
    game.wire.Answer(StrikePath, std::vector{0, 2, 99});
    Enter(GameInfoData::Strike);
    At(11);
    EXPECT_TRUE(game.IsShown("roleMy"));
    Enter(GameInfoData::Result);
    At(1);
    EXPECT_THAT(game.Texts("winGroup"), ElementsAre("投入", "10", "获得", "12.50"));
    EXPECT_EQ(game.Count("killRoomNameList"), 1);
    EXPECT_EQ(Heard("游戏胜利提示音效"), 1);
    game.Photograph(kind.panel + "-won");
}

TEST_P(EitherRoomGame, ClosesInMidStrikeWithFiguresInTheAir) {
    Open(kind);
    Enter(GameInfoData::Strike);
    At(4.5);
    // Five players arrive in the middle of the strike, so the panel is closed while their figures
    // are still flying.
    SetRooms({Room(1, 5)});
    Poll();
    game.Tap("closeBtn");
    game.Settle();
    EXPECT_TRUE(game.IsShown("ProchPanel"));
    EXPECT_EQ(game.audio.music, "main");

    // Requests and sounds are cleared after the closing has settled. Whatever turns up in the next
    // eight seconds would come from a timer or animation that outlived the panel.
    game.wire.Forget();
    game.audio.sounds.clear();
    game.Advance(8);
    EXPECT_THAT(game.wire.Paths(), IsEmpty());
    EXPECT_THAT(game.audio.sounds, IsEmpty());

    // That phase has been handled, so it is not played again.
    Open(kind);
    game.Advance(2);
    EXPECT_THAT(game.wire.Bodies(StrikePath), IsEmpty());
    EXPECT_EQ(Players(1), 5);
}

TEST_P(EitherRoomGame, NeverStrikesTheRoomsOfAnEarlierList) {
    // A list left in the model names room 1, and the strike request has no scripted answer to
    // replace it. If the panel used the old list, the three players in room 1 would fall.
    GetModel<BattleModel>().KillList.Set({1});
    game.wire.Unscript(StrikePath);
    game.wire.Answer(ResultPath, R"({"status": -1})"_json);
    period.Set("gameStatus", 1);
    SetRooms({Room(1, 3)});
    Open(kind);
    SetRooms({});
    game.Advance(11);
    EXPECT_THAT(game.wire.Bodies(StrikePath), SizeIs(1));
    EXPECT_EQ(Players(1), 3);
    Enter(GameInfoData::Result);
    At(1);
    EXPECT_TRUE(game.IsShown("notParticipating"));
    EXPECT_FALSE(game.IsShown("killRoomNameList"));
    game.Photograph(kind.panel + "-absent");
}

TEST_P(EitherRoomGame, KeepsTheCrowdsNamesClearOfThePlayersOwnAvatar) {
    const auto overlap = [](const View& one, const View& other) {
        const Vec2 apart = one.WorldPosition() - other.WorldPosition();
        // Positions are taken as centres, so two boxes overlap when their centres are closer than
        // half the summed sizes on both axes. Widths of 100 and 60 give a reach of 80; at exactly
        // 80 they merely touch, which does not count.
        const Vec2 reach = (one.Size() + other.Size()) * 0.5;
        return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
    };
    // The crowd's names that the player's figure, its name or its stake, drawn over the crowd, covers.
    const auto covered = [&](int room) {
        const auto own = game.FindAll("roleMy");
        EXPECT_THAT(own, SizeIs(1));
        std::vector<View> parts = own;
        // The size check above does not stop the lambda, so at(0) is used: it throws on an empty
        // list instead of reading past it.
        for (const View& part : own.at(0).Parent().Children()) {
            if ((part.Name() == "nameTag" || part.Name() == "investObj") && part.IsActive())
                parts.push_back(part);
        }
        const auto names = game.FindAll(Format("roomRoleParentList[{0}]/nameTag", room - 1));
        return std::ranges::count_if(names, [&](const View& name) {
            return std::ranges::any_of(parts, [&](const View& part) { return overlap(name, part); });
        });
    };
    // The player stands in the first room before its crowd lands, and moves into the third after; the fifth keeps its
    // names.
    SetRooms({Room(1, 8), Room(3, 8, 21), Room(5, 8, 41)});
    period.Set("roomNum", 1).Set("myselfMoney", 100);
    Open(kind);
    game.Advance(2);
    EXPECT_EQ(covered(1), 0);
    game.Tap(Button(3));
    game.Settle();
    ASSERT_THAT(RoomsWith("roleMy"), ElementsAre(3));
    EXPECT_EQ(covered(3), 0);
    // Hiding all names would also make the two counts above zero. This room, where the player
    // never stood, shows that names are still drawn.
    EXPECT_THAT(game.FindAll("roomRoleParentList[4]/nameTag"), Not(IsEmpty()));
}

TEST_F(RoomGame, ATapRightAfterJoiningMovesTheStakeAndNotOnlyTheAvatar) {
    Open(Islands);
    game.Tap(Button(1));
    game.Tap("liveBtn");
    // The period never reports a stake in this test, so the panel has to know of it from the
    // join's own answer.
    game.Tap(Button(2));
    EXPECT_THAT(game.wire.Bodies(TransferPath), SizeIs(1));
}

TEST_F(RoomGame, ATapBeforeTheJoinIsAnsweredDoesNotPartTheAvatarFromItsStake) {
    game.wire.Hold(JoinPath);
    Open(Islands);
    // The tap falls between the join request and its answer. Whatever the answer, the avatar must
    // end up in the room that is marked as chosen.
    const auto joinAndTap = [this](int room, const HttpResponse& answer) {
        game.Tap("liveBtn");
        game.Tap(Button(room));
        game.Settle();
        game.wire.Reply(JoinPath, answer);
        game.Settle();
        EXPECT_TRUE(game.IsChosen(Button(RoomsWith("roleMy").at(0))));
        return RoomsWith("roleMy");
    };
    game.Tap(Button(5));
    // A refused join leaves no stake behind, so the move from room 5 to room 1 may stand.
    EXPECT_THAT(joinAndTap(1, Failure("余额不足")), ElementsAre(1));
    // The join was sent for room 1 and is accepted, so the avatar must be there and not in room 3.
    EXPECT_THAT(joinAndTap(3, Success()), ElementsAre(1));
    EXPECT_THAT(game.wire.Bodies(TransferPath), IsEmpty());
    // With a stake down the tap is a transfer, and that holds.
    EXPECT_THAT(joinAndTap(3, Success()), ElementsAre(3));
}

TEST_F(RoomGame, ACrowdFliesInTwentyAtATime) {
    // Extreme head counts, a room listed twice and rooms 0 and 6, which the islands lack, must
    // neither overflow nor add figures: 20 fly in all.
    const Json crowd = Room(1, 30).Set("num", std::numeric_limits<int>::max());
    SetRooms({crowd, crowd, Room(2, 0).Set("num", std::numeric_limits<int>::min()), Room(0, 2), Room(6, 2)});
    Open(Islands);
    EXPECT_EQ(game.Count("flyPlayer"), 20);
    EXPECT_EQ(Players(1), 0);
    game.Advance(2);
    EXPECT_EQ(Players(1), 20);
    EXPECT_EQ(game.Count("flyPlayer"), 0);
}

TEST_F(RoomGame, AvatarsFollowTheRoomsList) {
    SetRooms({Room(1, 20)});
    Open(Islands);
    SetRooms({Room(1, 21)});
    game.Advance(2);
    // The 21st player does not raise the number of avatars above 20, but their name must appear,
    // and the pot counts all 21.
    EXPECT_EQ(Players(1), 20);
    EXPECT_THAT(game.Texts("roomRoleParentList[0]"), Contains("青云道友21"));
    EXPECT_EQ(game.TextOf("roomWalletList[0]"), "210");

    // A slow answer brings a player in, and the next one, hard on its heels, takes them out again.
    game.wire.Hold(PollPath);
    game.Advance(2);
    game.wire.Reply(PollPath, Success(period.Set("roomList", std::vector{Room(2, 1)})));
    game.Frame();
    game.wire.Reply(PollPath, Success(period.Set("roomList", std::vector{Room(2, 0)})));
    game.Advance(0.5);
    // The figure is still in flight when the room is already empty again, so it must not settle
    // there a second later.
    EXPECT_EQ(game.Count("flyPlayer"), 1);
    game.Advance(1);
    EXPECT_EQ(Players(2), 0);
}

TEST_F(RoomGame, TheCountdownTurnsRedAndTicksInItsLastSeconds) {
    period.Set("time", 6000).Set("killNames", R"(["极寒", "太古"])"_json);
    Open(Islands);
    EXPECT_EQ(game.TextOf("countText"), "第5000000001期");
    EXPECT_EQ(game.TextOf("timeText"), "倒计时：6");
    EXPECT_EQ(game.TextOf("failRoomNameText"), "极寒");
    EXPECT_THAT(game.TextOf("announcementText"), HasSubstr("适度游戏益脑"));
    EXPECT_LT(game.Find("Announcement").Position().x, 1600);
    EXPECT_EQ(Heard("倒计时"), 0);

    // One millisecond below 6000 is enough to turn the text red; at 6000 it still shows a plain 6.
    period.Set("time", 5999);
    Poll();
    EXPECT_EQ(Text(game.Find("timeText").Item()).GetColor(), Color::Red());
    // The lowest 64-bit value is the hardest case of a time already past: negating it or
    // subtracting from it overflows.
    period.Set("time", std::numeric_limits<std::int64_t>::min());
    Poll();
    EXPECT_FALSE(game.IsShown("timeText"));
    EXPECT_FALSE(game.IsShown("countText"));
    Enter(GameInfoData::Strike);
    EXPECT_EQ(Heard("倒计时"), 2);
}

TEST_F(RoomGame, LightningFeintsAtOtherIslandsBeforeItStrikes) {
    constexpr Vec2 AboveIsland{0, 460};
    Open(Islands);
    std::set<std::ptrdiff_t> feintCounts;
    // The number of feints varies between strikes, so strikes are repeated until both counts have
    // turned up, eight at most. If one never comes, the last check of the test fails.
    for (int strike = 0; strike < 8 && feintCounts.size() < 2; ++strike) {
        SetRooms({Room(1, 6), Room(2, 9), Room(3, 20), Room(4, 4), Room(5, 7)});
        Enter(GameInfoData::Staking);
        SetRooms({});
        game.audio.sounds.clear();
        Enter(GameInfoData::Strike);
        At(2.2);
        EXPECT_EQ(game.Find("killerComing").Position(), (Vec2{0, 300}));
        game.Photograph("FlyUpPanel-killer");
        At(2.7);
        EXPECT_FALSE(game.IsShown("killerComing"));
        // Both checks also hold when no bolt is in the air, so they fit a strike with one feint as
        // well as one with two.
        for (const double time : {3.5, 6.0}) {
            At(time);
            EXPECT_THAT(RoomsWith("shandianList", AboveIsland), Not(Contains(2)));
            EXPECT_EQ(RoomsWith("baohuzhaoList"), RoomsWith("shandianList", AboveIsland));
        }
        const auto feints = Heard("雷电击中");
        feintCounts.insert(feints);

        // A second feint delays the real bolt by one second, from 6.8 to 7.8, and the times below
        // count from that bolt.
        const double real = feints == 1 ? 6.8 : 7.8;
        At(real - 0.1);
        EXPECT_FALSE(game.IsShown("baohuzhaoList"));
        At(real + 0.15);
        EXPECT_THAT(RoomsWith("shandianList", AboveIsland), ElementsAre(2));
        game.Photograph("FlyUpPanel-strike");
        At(real + 1.4);
        EXPECT_FALSE(game.IsShown("shandianList"));
        EXPECT_THAT(RoomsWith("baohuzhaoList"), ElementsAre(2));
        At(real + 1.8);
        EXPECT_THAT(RoomsWith("baohuzhaoPoSuiList"), ElementsAre(2));
        EXPECT_EQ(Heard("护罩劈碎"), 1);
        game.Photograph("FlyUpPanel-shattered");
        // The order matters here: the bolt goes, the shield breaks, and the crowd of nine falls
        // last, between 2.4 and 2.8 seconds after the strike.
        At(real + 2.4);
        EXPECT_EQ(Players(2), 9);
        At(real + 2.8);
        EXPECT_THAT(RoomsWith("shibaiList"), ElementsAre(2));
        EXPECT_EQ(Players(2), 0);
        game.Photograph("FlyUpPanel-fallen");
    }
    EXPECT_THAT(feintCounts, ElementsAre(1, 2));
}

TEST_F(RoomGame, GuardiansAndDemonsShowWhichRealmsHold) {
    game.wire.Answer(StrikePath, std::vector{2, 3, 7});
    Open(Realms);
    Enter(GameInfoData::Strike);
    At(3.2);
    EXPECT_TRUE(game.IsShown("killerComing"));
    game.Photograph("GodBodyPanel-killer");
    At(4.2);
    EXPECT_FALSE(game.IsShown("shandian"));
    At(5.35);
    EXPECT_TRUE(game.IsShown("shandian"));
    game.Photograph("GodBodyPanel-strike");
    At(5.7);
    EXPECT_FALSE(game.IsShown("baohuzhaoList"));
    At(7.7);
    EXPECT_THAT(RoomsWith("yaodao"), ElementsAre(2, 3, 7));
    EXPECT_THAT(RoomsWith("shenzun"), ElementsAre(1, 4, 5, 6, 8, 9));
    std::string animations;
    // True ranks above false, so max picks the active child of each shield. The names of their
    // animations are joined in the order of the views and compared at once.
    for (const View& shield : game.FindAll("baohuzhaoList"))
        animations += Skeleton(std::ranges::max(shield.Children(), {}, &View::IsActive).Item()).Animation();
    EXPECT_EQ(animations, "001111000");
    EXPECT_THAT(game.audio.sounds, ElementsAre("妖道侵体", "妖道出现", "神尊护体"));
    game.Photograph("GodBodyPanel-shields");
    At(7.9);
    EXPECT_FALSE(game.IsShown("baohuzhaoList"));
    EXPECT_FALSE(game.IsShown("busibumie"));
}

TEST_F(RoomGame, EightFallenRealmsRaiseTheBanner) {
    std::vector<Json> rooms;
    for (int room = 1; room <= 9; ++room)
        rooms.push_back(Room(room, 20));
    SetRooms(rooms);
    // The head count of 181 is nine rooms of 20 others and the player. The five fallen names also
    // test the line break after the fourth.
    period.Set("killNames", R"(["显形境", "分神境", "夺舍境", "不灭境", "永恒境"])"_json).Set("num", 181);
    period.Set("totalPrice", 123456789012.5_m).Set("roomNum", 9).Set("myselfMoney", 100);
    game.wire.Answer(StrikePath, std::vector{1, 2, 3, 4, 5, 6, 7, 8});
    Open(Realms);
    game.Advance(1);
    EXPECT_EQ(game.Count("roleOther"), 180);
    EXPECT_EQ(game.TextOf("failRoomNameText"), "显形境,分神境,夺舍境,不灭境,\n永恒境");
    EXPECT_EQ(game.TextOf("nowRewardText"), "123456789012.5");
    EXPECT_EQ(game.TextOf("nowPersonNumText"), "181");
    EXPECT_THAT(game.Texts("board"), Contains("自己"));
    game.Photograph("GodBodyPanel-crowded");

    SetRooms({});
    Enter(GameInfoData::Strike);
    At(6.7);
    EXPECT_FALSE(game.IsShown("busibumie"));
    At(6.9);
    EXPECT_TRUE(game.IsShown("busibumie"));
    At(8.2);
    EXPECT_EQ(game.Count("roleOther"), 180);
    // Eight rooms of 20 empty together, which leaves the 20 avatars of room 9.
    At(8.4);
    EXPECT_EQ(game.Count("roleOther"), 20);
    game.Photograph("GodBodyPanel-banner");
    Enter(GameInfoData::Result);
    At(1);
    EXPECT_EQ(game.Count("killRoomNameList"), 8);
    game.Photograph("GodBodyPanel-eight");
    Enter(GameInfoData::Staking);
    EXPECT_FALSE(game.IsShown("busibumie"));
    EXPECT_FALSE(game.IsShown("ResultPage"));
}

TEST_F(RoomGame, ASettlementWithoutARecordShowsNothing) {
    // The missing record is logged as an error, which the test has to announce beforehand.
    game.ExpectError("获取游戏结果失败");
    game.wire.Answer(ResultPath);
    Open(Realms);
    Enter(GameInfoData::Result);
    // Clears the polls that led here, so the list below holds just what the result phase itself
    // requests.
    game.wire.Forget();
    At(0.5);
    EXPECT_FALSE(game.IsShown("ResultPage"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(ResultPath, "/mp/tMember/info"));
}

} // namespace
