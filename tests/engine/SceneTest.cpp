/*
 * Runs tasks, tweens, bindings, pictures, skeletons, drop-downs and the screen fade inside a game
 * whose time the tests move on themselves. A typical test shows a piece of QML, binds to its items
 * by object name, advances the game and then checks the items, the drawn pixels or what the
 * callbacks recorded. Each test builds its own game, so nothing carries over to the next.
 */
#include "core/Probe.h"
#include "core/widgets/ButtonPro.h"
#include "core/widgets/IrregularButton.h"
#include "engine/panel/ScreenFader.h"

namespace {

// Records the seconds since its own start after each wait, rounded to milliseconds. It has no end
// of its own, so it runs until its owner stops it.
Task Count(std::vector<double>& times, double seconds) {
    const double start = Clock::Now();
    while (true) {
        co_await Wait(seconds);
        times.push_back(std::round((Clock::Now() - start) * 1000) / 1000);
    }
}

Task Nest(std::vector<double>& times) {
    co_await Wait(0.1);
    co_await Count(times, 0.25);
}

Task Throw() {
    co_await NextFrame();
    throw std::runtime_error("out of a task");
}

TEST(Tasks, KeepTimeAndEndWhenTheirViewIsHidden) {
    ProbeGame game;
    Behaviour& host = game.Show("");
    std::vector<double> times;
    const Job job = host.StartTask(Nest(times));
    game.ExpectError("out of a task");
    host.StartTask(Throw());
    game.Advance(0.6);
    EXPECT_THAT(times, ElementsAre(0.25, 0.5));

    // Hiding the parent is enough to end the tasks of a view beneath it, and one started while
    // hidden does not run later either. Were either alive after the view is shown again, the next
    // second would add more times.
    host.GetView().Parent().SetActive(false);
    host.StartTask(Count(times, 0.1));
    host.GetView().Parent().SetActive(true);
    game.Advance(1);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_THAT(times, SizeIs(2));
}

TEST(Tweens, RunInSequenceFromWhatTheyFind) {
    ProbeGame game;
    Behaviour& host = game.Show(R"(Item { objectName: "box"; x: 325; y: 700; width: 100; height: 100 })");
    const View box = host.Bind("box");
    bool isDone = false;
    // The move, the wait and the second move follow one another and end at 2.5 seconds, while
    // At(0.5) lets the scale run beside them from 0.5 to 1.5. After 1 second the scale is halfway
    // from 1 to 3, so 2; after 2 seconds x is halfway from 100 to 0, so 50.
    host.Play(Tween::Move(box, {100, 200}, 1, Ease::Linear)
                  .ThenWait(0.5)
                  .Then(Tween::Move(box, {0, 200}, 1, Ease::Linear))
                  .At(0.5, Tween::Scale(box, 3, 1, Ease::Linear))
                  .Then([&] { isDone = true; }));
    game.Advance(1);
    EXPECT_EQ(box.Position(), (Vec2{100, 200}));
    EXPECT_EQ(box.Property<double>("y"), 500) << "y points up";
    EXPECT_NEAR(box.Scale(), 2, 1e-6);
    game.Advance(1);
    EXPECT_NEAR(box.Position().x, 50, 1e-6);
    EXPECT_FALSE(isDone);
    game.Advance(0.5);
    EXPECT_TRUE(isDone);
}

TEST(Tweens, PunchesSwingAboutTheStartSmallerEachTimeAndEndThere) {
    ProbeGame game;
    Behaviour& host = game.Show(R"(Item { objectName: "box"; x: 325; y: 700; width: 100; height: 100; scale: 2 })");
    const View box = host.Bind("box");
    const double atRest = game.ShownWidth("box");
    struct Case {
        double factor;
        int vibrato;
        double elasticity;
        std::vector<double> swings;
    };
    // Swings alternate about the resting scale and shrink evenly: a factor of 1.3 with a vibrato
    // of 4 gives 0.3, then 0.225, 0.15 and 0.075. Elasticity scales only the swings below rest, so
    // 0.5 turns 0.225 into 0.1125, and 0 leaves just 0.3 and 0.15. A vibrato of 0 acts like 1.
    for (const auto& [factor, vibrato, elasticity, swings] : std::vector<Case>{
             {1.3, 4, 1, {0.3, -0.225, 0.15, -0.075}},
             {1.3, 4, 0.5, {0.3, -0.1125, 0.15, -0.0375}},
             {1.3, 4, 0, {0.3, 0.15}},
             {1.1, 10, 1, {0.1, -0.09, 0.08, -0.07, 0.06, -0.05, 0.04, -0.03, 0.02, -0.01}},
             {1.25, 1, 0, {0.25}},
             {1.25, 0, 1, {0.25}},
         }) {
        SCOPED_TRACE(testing::PrintToString(swings));
        host.Play(Tween::PunchScale(box, factor, 0.2, vibrato, elasticity));
        const std::vector<double> seen = game.Swings("box", 0.2);
        ASSERT_EQ(seen.size(), swings.size());
        for (std::size_t swing = 0; swing < seen.size(); ++swing)
            EXPECT_NEAR(seen[swing], swings[swing], 0.002) << swing;
        game.Frame();
        EXPECT_EQ(game.ShownWidth("box"), atRest);
    }

    // A punch stopped in its first swing must also return to the starting scale, or repeated
    // punches would let the size drift.
    Job cut = host.Play(Tween::PunchScale(box, 1.3, 0.2, 4, 1));
    EXPECT_THAT(game.Swings("box", 0.03), SizeIs(1));
    cut.Stop();
    game.Frame();
    EXPECT_EQ(game.ShownWidth("box"), atRest);
    EXPECT_EQ(box.Scale(), 2);
}

TEST(Bindings, StopAtWidgetsAndNameWhatIsWrong) {
    ProbeGame game;
    // A nested Widget keeps its names to itself, so the second nameText is no duplicate and inner
    // cannot be found from outside. The items of a Repeater do belong to the panel: a vector takes
    // all three, a single Image refuses them.
    const Behaviour& host = game.Show(R"(
        Label { objectName: "nameText"; text: "panel" }
        Widget { Label { objectName: "nameText" } Label { objectName: "inner" } }
        Repeater { model: 3; Label { objectName: "many" } })");
    const Text nameText = host.Bind("nameText");
    const std::vector<Text> many = host.Bind("many");
    EXPECT_EQ(nameText.GetText(), "panel");
    EXPECT_THAT(many, SizeIs(3));

    const auto errorOf = [&](const char* name) -> std::string {
        try {
            [[maybe_unused]] const Image image = host.Bind(name);
        } catch (const TemplateError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_THAT(errorOf("inner"), testing::AllOf(HasSubstr("Probe1.qml"), HasSubstr("inner"), HasSubstr("missing")));
    EXPECT_THAT(errorOf("nameText"), HasSubstr("wrong kind"));
    EXPECT_THAT(errorOf("many"), HasSubstr("more than once"));
}

TEST(Canvas, KeepsTheWholeReferenceInAnyWindow) {
    // Each canvas is twice its window and just large enough to contain 750 by 1500: the tall
    // window gains height beyond that, the wide one gains width.
    for (const auto& [window, canvas] : {std::pair<Vec2, Vec2>{{375, 850}, {750, 1700}}, {{600, 750}, {1200, 1500}}}) {
        const Game game({.windowSize = window});
        EXPECT_EQ(Stage::Get(Stage::Layer::PopUI).Size(), canvas);
    }
}

TEST(Pictures, AreFilledTintedAndHitOnlyWhereOpaque) {
    ProbeGame game;
    const Behaviour& host = game.Show(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        BareButton { objectName: "disc"; anchors.centerIn: parent; width: 400; height: 400; source: "Image/kit/disc_dark" })");
    ButtonPro& button = host.Bind("disc");
    button.GetView().Add<IrregularButton>();
    int clicks = 0;
    button.SetClick([&] { ++clicks; });
    // This point is inside the 400 by 400 square but about 262 from its centre, where the picture
    // is transparent, so only the second tap counts.
    game.TapAt({185, 185});
    game.TapAt({100, 0});
    EXPECT_EQ(clicks, 1);

    button.BtnImage().SetFill(0.5);
    button.BtnImage().SetTint(Color::Red());
    // At half fill the right side is not drawn and the white behind it shows, while the left side
    // is tinted red and has no blue.
    EXPECT_EQ(game.ColorAt({100, 0}), Color::White());
    EXPECT_EQ(game.ColorAt({-100, 0}).b, 0);
}

TEST(Pictures, ByNameStayInsideTheBuiltInOnes) {
    Game game;
    game.ExpectError("Missing picture");
    const std::string outside = ResourceLoader::ShareFolder() / "server/avatar/avatar_1";
    // Without this check the refusals below could merely mean that the picture does not exist.
    ASSERT_TRUE(std::filesystem::exists(outside + ".png"));
    EXPECT_FALSE(Sprite::Load(outside));
    EXPECT_FALSE(Sprite::Load("Image/Common/../../../server/avatar/avatar_1"));
    EXPECT_FALSE(Sprite::Load(std::string(5000, 'x')));
}

TEST(Skeletons, ReportTheEndOfTheAnimationThatIsPlayingWhileShown) {
    ProbeGame game;
    const Skeleton boss =
        game.Show(R"(Skeleton { objectName: "boss"; source: "boss_1"; anchors.centerIn: parent })").Bind("boss");
    std::vector<std::string> ended;
    boss.PlayOnce("hit", [&] { ended.emplace_back("hit"); });
    // Replaces the animation before it, whose callback is dropped and does not run.
    boss.PlayOnce("die", [&] { ended.emplace_back("die"); });
    boss.SetActive(false);
    game.Advance(2);
    EXPECT_THAT(ended, IsEmpty());
    boss.SetActive(true);
    game.Advance(2);
    EXPECT_THAT(ended, ElementsAre("die"));

    boss.Loop("idle");
    const Color drawn = game.ColorAt({0, -80});
    boss.SetTint(Color::Clear());
    EXPECT_NE(game.ColorAt({0, -80}), drawn);
    EXPECT_EQ(game.ColorAt({0, -80}), game.ColorAt({0, 600}));
}

TEST(DropDowns, KeepTheirIndexAndReportAPick) {
    ProbeGame game;
    const Behaviour& host = game.Show(R"(DropDown { objectName: "tiers"; y: 1400 })");
    const DropDown tiers = host.Bind("tiers");
    std::vector<int> picks;
    tiers.SetOptions({"1", "10", "100"});
    tiers.OnValueChanged(host.WhileAlive(), [&](int index) { picks.push_back(index); });
    game.Choose("tiers", 2);
    // The chosen index 2 survives new options and now reads 200. Setting options is not a pick, so
    // the listener stays silent.
    tiers.SetOptions({"2", "20", "200"});
    EXPECT_EQ(game.TextOf("tiers"), "200");
    EXPECT_THAT(picks, ElementsAre(2));

    game.Tap("tiers");
    host.GetView().Destroy();
    game.Frame();
    EXPECT_FALSE(game.IsShown("menu"));
}

TEST(ScreenFade, ActsWhenCoveredAndSwallowsTaps) {
    ProbeGame game;
    const Behaviour& host = game.Show(R"(Button { objectName: "go" })");
    bool isCovered = false;
    // Covering takes one span of Seconds and uncovering another; the action runs between the two,
    // and taps reach the button again only after the second.
    ScreenFader::Transition(host.WhileAlive(), [&] { isCovered = true; });
    EXPECT_FALSE(game.TryTap("go"));
    EXPECT_FALSE(isCovered);
    game.Advance(ScreenFader::Seconds);
    EXPECT_TRUE(isCovered);
    game.Advance(ScreenFader::Seconds);
    EXPECT_TRUE(game.TryTap("go"));
}

} // namespace
