/*
 * Plays fights on the home screen and checks what the player sees and hears, and when. In the
 * fixture's tests the test is the server: it pushes a message through the scripted socket, then
 * lets a frame or some time pass so that the screen acts on it. Code 101 carries the player's
 * state, 103 a skill, 104 an ordinary blow and 105 the drops of the next kill. The last two tests
 * run against a real local server and compare the screen with what that server reports.
 */
#include "home/Home.h"
#include "tour/Tours.h"

namespace {

// Each test gets a new Game with the home screen already open.
struct Battle : testing::Test {
    Battle() { OpenScriptedHome(game); }

    // The frame lets the screen start the skill before the caller looks. The id is Json so that a
    // test can also push ids outside the range of skills.
    void PushSkill(const Json& id) {
        game.sockets.Push(103, {{"skillId", id}});
        game.Frame();
    }

    Game game;
};

TEST_F(Battle, ThePlayersStateFillsTheBarsAndArmsOneCoinDrop) {
    // Mixes numbers with numeric strings. 12.9 must show as 12, cut rather than rounded, while
    // 0.50 keeps its last zero.
    game.sockets.Push(101, R"({"gameExp": 30, "gameNextExp": 90, "strength": 4, "strengthMax": 50, "spiPower": 12.9,
        "spiPowerMax": 40, "isStart": "1", "beans": 999, "gemstone": 0.50})"_json);
    game.sockets.Push(104);
    game.Frame();
    EXPECT_THAT(game.Texts("exeProperty"), ElementsAre("经   验:", "30/90"));
    EXPECT_THAT(game.Texts("powerProperty"), ElementsAre("体力值:", "4/50"));
    EXPECT_THAT(game.Texts("mpProperty"), ElementsAre("灵力值:", "12"));
    EXPECT_EQ(game.TextOf("copperText") + " " + game.TextOf("stoneText"), "999 0.50");
    EXPECT_EQ(game.PictureOf("openAutoAttackBtn"), "Image/main/openAuto");
    EXPECT_EQ(game.AnimationOf("player"), "attack");

    // The blow is heard by 0.85 s but lands only between there and 0.95 s.
    game.Advance(0.85);
    EXPECT_THAT(game.audio.sounds, ElementsAre("skill_1"));
    EXPECT_EQ(game.AnimationOf("boss"), "idle");
    game.Advance(0.1);
    EXPECT_EQ(game.AnimationOf("boss"), "hit");
    EXPECT_TRUE(game.IsShown("jinBiDrop"));

    // No new state has come since the first blow, so this one drops nothing: the coin sound occurs
    // once, between the two blows.
    game.sockets.Push(104);
    game.Advance(2);
    EXPECT_THAT(game.audio.sounds, ElementsAre("skill_1", "铜币掉落", "skill_1"));
    EXPECT_FALSE(game.IsShown("jinBiDrop"));
    EXPECT_EQ(game.AnimationOf("player") + game.AnimationOf("boss"), "idleidle");
}

TEST_F(Battle, TheDroppedCoinsPunchTheCopperBalanceTenTimesSmaller) {
    game.sockets.Push(101, R"({"isStart": "1", "beans": 999})"_json);
    game.sockets.Push(104);
    game.Frame();
    const std::vector<double> swings = game.Swings("copperBtn", 3);
    ASSERT_THAT(swings, SizeIs(10));
    // The swings alternate and fade evenly: 0.1, then -0.09, then 0.08, down to -0.01 for the
    // tenth.
    for (std::size_t swing = 0; swing < swings.size(); ++swing)
        EXPECT_NEAR(swings[swing], (swing % 2 == 0 ? 0.1 : -0.1) * (10 - swing) / 10, 0.005) << swing;
}

TEST_F(Battle, TheSwitchAsksTheServerAndWaitsForItsWord) {
    game.wire.Forget();
    game.Tap("openAutoAttackBtn");
    // The tap sends its wish and asks for the player's info, but the picture stays as it was,
    // since no push has confirmed the change.
    EXPECT_THAT(game.sockets.sent, ElementsAre(R"({"configId":0,"type":"3"})"));
    EXPECT_THAT(game.wire.Paths(), ElementsAre(InfoPath));
    EXPECT_EQ(game.PictureOf("openAutoAttackBtn"), "Image/main/closeAuto");
}

TEST_F(Battle, EachSkillKillsOnTimeAndBringsAnotherBoss) {
    const std::array secondsToDeath{2.9, 3.3, 3.3, 3.5, 3.5, 3.5};
    for (int skill = 1; skill <= 6; ++skill) {
        SCOPED_TRACE(skill);
        // Noted before the push, because the death is followed by a change to another boss.
        const int victim = ShownIndex(game, "boss");
        game.wire.Forget();
        PushSkill(skill);
        const double start = Clock::Now();
        // Both measurements run from the same start, so the second includes the first.
        const auto timeOf = [&](const std::function<bool()>& hasHappened) {
            game.AdvanceUntil(hasHappened);
            return Clock::Now() - start;
        };
        // Sound 1 belongs to the ordinary blow, so skill 1 plays sound 2.
        EXPECT_EQ(game.audio.sounds.back(), Format("skill_{0}", skill + 1));
        EXPECT_EQ(game.AnimationOf("player"), "jineng");
        EXPECT_EQ(game.AnimationOf(Format("skills[{0}]/jineng", skill - 1)), "1_jineng");
        EXPECT_EQ(game.PictureOf("skillAnim"), Format("Image/effect/skill{0}_0", skill));
        EXPECT_THAT(game.wire.Paths(), ElementsAre(SkillsPath));

        const double death = secondsToDeath.at(skill - 1);
        EXPECT_NEAR(timeOf([&] { return game.AnimationOf("boss") == "die"; }), death, 0.02);
        // The next boss comes 1.8 s after the death, at 4.7 s for skill 1. The background changes
        // along with it.
        EXPECT_NEAR(timeOf([&] { return ShownIndex(game, "boss") != victim; }), death + 1.8, 0.02);
        EXPECT_EQ(ShownIndex(game, "gameBgs"), ShownIndex(game, "boss"));
        game.Advance(0.5);
        EXPECT_EQ(Skeleton(game.Find("boss").Item()).Tint(), Color::White());
        EXPECT_EQ(game.AnimationOf("boss"), "idle");
    }
}

TEST_F(Battle, DropsFallAndFlyIntoTheChest) {
    // The "herb" entry gives no item, so three entries make two drops.
    game.sockets.Push(105, R"([{"type": "2", "configId": 4}, {"type": "herb"}, {"type": "3", "configId": 1}])"_json);
    PushSkill(1);
    // Skill 1 kills at 2.9 s. The other 0.7 s let the drops come to rest.
    game.Advance(2.9 + 0.7);
    ASSERT_EQ(game.Count("skillDropItems"), 2);
    EXPECT_EQ(game.PictureOf("skillDropItems[0]/itemIcon"), "Image/material/2_4");
    const View second = game.Find("skillDropItems[1]");
    EXPECT_EQ(second.Position(), (Vec2{-3, -283}));

    game.Advance(1.4);
    EXPECT_FALSE(game.IsShown("skillDropItems"));
    // The view is hidden by now but keeps its last place, which must be the chest.
    const Vec2 miss = second.WorldPosition() - game.Find("rewardRecordBtn").WorldPosition();
    EXPECT_LT(std::hypot(miss.x, miss.y), 1);

    PushSkill(1);
    // Past the death at 2.9 s, when drops would be out if the first push still counted.
    game.Advance(3.2);
    EXPECT_FALSE(game.IsShown("skillDropItems")) << "no push has armed this kill";
}

TEST_F(Battle, LeavingInMidFightLeavesNothingHanging) {
    game.sockets.Push(105, std::vector(20, R"({"type": "2", "configId": 4})"_json));
    PushSkill(1);
    // Lies between the death at 2.9 s and the next boss at 4.7 s, so the change is still under way
    // when the panel closes. Of the twenty drops, nine are out.
    game.Advance(4.4);
    EXPECT_EQ(game.Count("skillDropItems"), 9);
    PanelService::Hide<MainPanel>();
    EXPECT_FALSE(game.sockets.IsHeld());
    EXPECT_GT(game.audio.timesSoundsStopped, 0);

    game.Open<MainPanel>(PanelLayer::Common);
    EXPECT_TRUE(game.sockets.IsHeld());
    EXPECT_FALSE(game.IsShown("skillDropItems"));
    // Long enough for the interrupted change of boss to show itself if it had survived the
    // closing.
    game.Advance(2);
    EXPECT_EQ(ShownIndex(game, "boss"), 0);
    EXPECT_EQ(game.AnimationOf("boss"), "idle");
    EXPECT_EQ(Skeleton(game.Find("boss").Item()).Tint(), Color::White());
}

TEST_F(Battle, PushesThatMakeNoSenseChangeNothing) {
    game.ExpectError("Failed to parse message");
    // The last id is 4294967297, which would become the valid skill 1 if it were cut to 32 bits.
    for (const std::int64_t id : {-1L, 7L, (1L << 32) + 1})
        PushSkill(id);
    // Missing data, data of the wrong type, an array in place of an object, and broken JSON.
    for (const char* text : {R"({"code": 101})", R"({"code": 103})", R"({"code": 105, "data": 3})", "[]", "{"})
        game.sockets.Deliver(text);
    game.Advance(1);
    EXPECT_THAT(game.audio.sounds, IsEmpty());
    EXPECT_EQ(game.TextOf("copperText"), "120");
}

TEST_F(Battle, EveryHeroBossAndSkillSitsForItsPicture) {
    for (int index = 0; index < 6; ++index) {
        // Levels 5, 15 and so on up to 55 give the six heroes in turn.
        game.wire.Answer(LevelPath, {{"gameLevel", index * 10 + 5}});
        game.Open<MainPanel>(PanelLayer::Common);
        while (ShownIndex(game, "boss") != index) {
            PushSkill(1);
            // Seven seconds in coarse steps, more than the 4.7 s that skill 1 needs to bring the
            // next boss.
            for (int step = 0; step < 14; ++step)
                game.Frame(0.5);
        }
        PushSkill(index + 1);
        // Before the earliest death at 2.9 s, so the boss is still standing in the picture.
        game.Advance(1.7);
        EXPECT_EQ(ShownIndex(game, "player"), index);
        game.Photograph(Format("MainPanel-fight{0}", index + 1));
        PanelService::Hide<MainPanel>();
    }
}

TEST(LocalBattle, FromBootToAKilledBossThatPaysWhatIsPushed) {
    LocalServer server;
    const auto record = [&] {
        // One record per page is enough, as only the total is read.
        return server.Post("/mp/tMemberBack/getBackRecordPageList", {{"current", 1}, {"size", 1}});
    };
    // Counted before the client starts, so the difference at the end holds only what this fight
    // paid.
    const int changesBefore = record()["data"]["total"].As<int>();
    Game game(server);
    BootToLogin(game);
    LogInByTaps(game);
    game.AdvanceUntil([&] { return game.AnimationOf("player") == "attack"; }, 1);
    game.AdvanceUntil([&] { return game.AnimationOf("boss") == "die"; }, 14);

    const Json level = server.Get(LevelPath)["data"];
    EXPECT_EQ(game.TextOf("powerProperty/numText"), "1457/2000");
    EXPECT_EQ(game.TextOf("mpProperty/numText"), level["spiPower"].Text());
    EXPECT_EQ(game.TextOf("skills[0]/timeText"), "179");
    EXPECT_GT(game.Count("skillDropItems"), 0);
    // The server must have booked exactly one record for each drop on the screen.
    EXPECT_EQ(record()["data"]["total"].As<int>() - changesBefore, game.Count("skillDropItems"));
}

TEST(LocalBattle, StopsWhenStrengthRunsOut) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    game.Tap("openAutoAttackBtn");
    PanelService::Get<MainPanel>()->GetView().SetActive(false); // thousands of blows need not be acted out
    // Runs until the server's refusal shows as a toast. The bound ends the loop if that never
    // comes, and the checks below then fail.
    for (int blow = 0; blow < 2000 && game.TakeToasts() != std::vector<std::string>{"体力值不足"}; ++blow)
        game.Frame(7);
    PanelService::Get<MainPanel>()->GetView().SetActive(true);
    EXPECT_EQ(game.TextOf("powerProperty/numText"), "0/2000");
    EXPECT_FALSE(game.IsChosen("openAutoAttackBtn"));
    EXPECT_THAT(game.log, Contains(HasSubstr(R"("code":-10)")));
}

} // namespace
