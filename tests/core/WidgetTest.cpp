/*
 * Drives the shared widgets and helpers through a test game. Most tests show a small scene from
 * markup, bind a component by its object name, feed it taps, typed text, drags or prepared web
 * answers, and read back texts, pictures, sounds and toasts. Delayed effects are checked after
 * calls that move the game on, so the order and length of those steps are part of each
 * expectation. The last tests call formatting, validation and stack code directly, with tables of
 * inputs and results.
 */
#include "core/GameManage.h"
#include "core/NetMaskManage.h"
#include "core/Probe.h"
#include "core/tools/FixedSizeStack.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/HeadControl.h"
#include "core/widgets/ImageFrameAnimation.h"
#include "core/widgets/InputComponent.h"
#include "core/widgets/MainBgControl.h"
#include "core/widgets/TabGroup.h"

namespace {

TEST(Buttons, SoundAtEveryTapAndDebounceByName) {
    ProbeGame game;
    // Both buttons carry the same object name, so they are told apart by index, both in the bound
    // list and in tap paths such as "go[1]".
    const Behaviour& host = game.Show(R"(Column { Button { objectName: "go" } Button { objectName: "go" } })");
    const std::vector<ButtonPro*> buttons = host.Bind("go");
    std::vector<int> clicks;
    for (const int index : {0, 1}) {
        buttons[index]->OpenDebounce = true;
        buttons[index]->SetClick([&clicks, index] { clicks.push_back(index); });
    }
    // The debounce is keyed by name, not by button. Three quick taps count as one burst: nothing
    // has run after 0.15 seconds, and by 0.2 seconds just the last tap, on the second button, has
    // fired. A debounce kept per button would also have reported index 0.
    for (const char* button : {"go[0]", "go[0]", "go[1]"})
        game.Tap(button);
    game.Advance(0.15);
    EXPECT_THAT(clicks, IsEmpty());
    game.Advance(0.05);
    EXPECT_THAT(clicks, ElementsAre(1));

    // Two taps that must not click: one on a button that is not interactable, and one whose view
    // is destroyed while its debounce is still pending.
    buttons[1]->SetInteractable(false);
    game.Tap("go[1]");
    game.Settle();
    game.Tap("go[0]");
    host.GetView().Destroy();
    game.Settle();
    EXPECT_THAT(clicks, ElementsAre(1));
    // Three taps in the burst, one on the disabled button and one before the destruction make five
    // sounds, against a single click.
    EXPECT_EQ(game.audio.sounds, std::vector<std::string>(5, "click-1"));
}

TEST(Tabs, ShowWhichOneIsChosen) {
    ProbeGame game;
    const Behaviour& host = game.Show(R"(TabRow { Tab { objectName: "a" } Tab { objectName: "b" } })");
    TabGroup tabs(host, {"a", "b"});
    std::vector<int> picks;
    tabs.UseSprites("Image/Common/on", "Image/Common/off");
    tabs.OnPick(host.WhileShown(), [&](int index) { picks.push_back(index); });
    // The second tap on "b" is reported again although that tab is already chosen, so a handler
    // has to cope with repeated picks.
    for (const char* tab : {"a", "b", "b"})
        game.Tap(tab);
    EXPECT_THAT(picks, ElementsAre(0, 1, 1));
    EXPECT_EQ(game.PictureOf("a"), "Image/Common/off");
    EXPECT_EQ(game.PictureOf("b"), "Image/Common/on");
    // A path made of a single space counts as missing and is refused with an exception.
    EXPECT_THROW(tabs[0].RegisterClickSpriteResourceUrl("x", " "), std::invalid_argument);
}

TEST(Steppers, NeverLeaveTheirRange) {
    constexpr int Largest = std::numeric_limits<int>::max();
    struct Case {
        int min, max;
        std::string typed, tapped;
        int expected;
    };
    ProbeGame game;
    InputComponent& stepper = game.Show(R"(Stepper { objectName: "count" })").Bind("count");
    game.Frame();
    // Typed values are clamped: "9" in 0 to 5 becomes 5, and text that is no number becomes the
    // minimum. Buttons move by one and stop at the ends. With a maximum below the minimum, as in 1
    // to 0, the minimum wins. At the largest int, adding one must not wrap round, and 9999999999,
    // which does not fit an int, ends at the largest value.
    for (const Case& step : std::vector<Case>{
             {0, 5, "9", "", 5},
             {0, 5, "x", "", 0},
             {0, 5, "5", "addBtn", 5},
             {0, 5, "3", "subBtn", 2},
             {1, 5, "1", "subBtn", 1},
             {0, 5, "1", "maxBtn", 5},
             {1, 0, "7", "maxBtn", 1},
             {0, Largest, "2147483647", "addBtn", Largest},
             {0, Largest, "9999999999", "", Largest},
         }) {
        SCOPED_TRACE(step.typed + " " + step.tapped);
        // One stepper serves all cases, so the range has to be replaced before typing; otherwise
        // the value would be clamped to the range of the case before.
        stepper.SetInputRange(step.min, step.max);
        game.Type("input", step.typed);
        if (!step.tapped.empty())
            game.Tap(step.tapped);
        EXPECT_EQ(stepper.CurValue.Value(), step.expected);
        EXPECT_EQ(game.TextOf("input"), std::to_string(step.expected));
    }
}

TEST(Inputs, TakeChineseUpToTheirLimit) {
    ProbeGame game;
    UIHelper::LimitInputLength(game.Show(R"(Input { objectName: "name" })").Bind("name"), 3);
    // Five characters are cut to the first three. In the next input the emoji would be just the
    // third character, yet it is left out and two remain.
    game.Type("name", "青云子道人");
    EXPECT_EQ(game.TextOf("name"), "青云子");
    game.Type("name", "青云😀");
    EXPECT_EQ(game.TextOf("name"), "青云");
}

TEST(Toasts, PopUpRiseAndGo) {
    Game game;
    UIHelper::Alert(AlertType::Info, "<b>一</b>");
    game.Advance(0.25);
    // The second toast comes a quarter of a second after the first. Both share one panel, so the
    // checks below tell them apart by index and by age.
    UIHelper::Alert(AlertType::Error, "二");
    EXPECT_EQ(game.Count("AlertPanel"), 1);
    EXPECT_THAT(game.audio.sounds, ElementsAre("tip", "tip"));
    // The recorded toast text still contains its markup tags.
    EXPECT_THAT(game.TakeToasts(), ElementsAre("<b>一</b>", "二"));
    const View first = game.Find("msgTemplate");
    EXPECT_EQ(first.Scale(), 1);
    EXPECT_EQ(game.Find("contentText[0]").Property<Color>("color"), first.Property<Color>("warningColor"));
    EXPECT_EQ(game.Find("contentText[1]").Property<Color>("color"), first.Property<Color>("errorColor"));
    game.Advance(1);
    EXPECT_EQ(first.Position().y, 30);
    // The first toast is now 2.25 seconds old and the second 2 seconds; one of the two is left.
    game.Advance(1);
    EXPECT_EQ(game.Count("msgTemplate"), 1);
}

TEST(LoadingMask, SwallowsTapsAtOnceAndShowsItsSpinnerOnlyWhenAnAnswerIsSlow) {
    ProbeGame game;
    game.Show(R"(Button { objectName: "go" })");
    NetMaskManage::Instance().ShowLoading();
    const View spinner = game.Find("loadingSpinner");
    // The mask blocks input from the moment it is requested, while its spinner is still fully
    // transparent.
    EXPECT_FALSE(game.TryTap("go"));
    EXPECT_EQ(spinner.Alpha(), 0);
    game.Advance(0.2);
    // A second request during the wait neither reveals the spinner early nor lifts the block. At
    // 0.6 seconds after the first request the spinner is fully visible.
    NetMaskManage::Instance().ShowLoading();
    EXPECT_FALSE(game.TryTap("go"));
    EXPECT_EQ(spinner.Alpha(), 0);
    game.Advance(0.4);
    EXPECT_EQ(spinner.Alpha(), 1);
    // One hide undoes both requests, so they are not counted. Code that overlaps two requests
    // cannot rely on the mask lasting until the second one ends.
    NetMaskManage::Instance().HideLoading();
    EXPECT_TRUE(game.TryTap("go"));

    game.ExpectError("Another instance of Manage.NetMaskManage is already exist! Destroying self...");
    // A second manager removes its own object, which is why the view tests false afterwards; the
    // first instance stays in charge.
    const View second = Stage::MakePersistent("second");
    second.Add<NetMaskManage>();
    EXPECT_FALSE(second);
}

TEST(RemotePictures, AreCachedAndFailWithAToast) {
    ProbeGame game;
    HeadControl& head = game.Show(R"(Head { objectName: "head" })").Bind("head");
    game.ExpectError("HTTP 404");
    game.ExpectError("Not a valid http or https request");
    game.wire.Respond("/good", {200, Sprite::Load("Image/Common/coin_1").EncodePng()});
    game.wire.Respond("/gone", {404, "", "HTTP 404"});
    game.wire.Respond("/text", {200, "<svg/>"});
    using namespace std::string_literals;
    // The head of a bitmap of 30000 × 30000 pixels.
    game.wire.Respond("/huge", {200, "BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\1\0\x18\0"s +
                                         std::string(99, 0)});
    // The good picture has to come first, because each later case expects it to remain in place. A
    // blank address changes nothing and raises no toast. Failed downloads and addresses that are
    // not http or https give one message; answers that arrive but do not yield a usable picture
    // give another.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"https://pictures.test/good", {}},
        {"https://pictures.test/good", {}},
        {" ", {}},
        {"https://pictures.test/gone", {"图片加载失败！"}},
        {"file://" + ResourceLoader::FindPicture("Image/Common/coin_2")->string(), {"图片加载失败！"}},
        {"https://pictures.test/text", {"加载texture失败！"}},
        {"https://pictures.test/huge", {"加载texture失败！"}},
    };
    for (const auto& [url, toasts] : cases) {
        head.SetHead(url);
        game.Frame();
        EXPECT_EQ(game.TakeToasts(), toasts) << url;
        EXPECT_EQ(game.PictureOf("img"), "https://pictures.test/good");
    }
    // The good address was set twice but requested once, so the second use came from the cache.
    // The blank and the file address never reached the network.
    EXPECT_THAT(game.wire.Paths(), ElementsAre("/good", "/gone", "/text", "/huge"));
}

TEST(RemotePictures, AreKeptNoLargerThanTheScreen) {
    ProbeGame game;
    game.wire.Respond("/photo", {200, Sprite::QrCode("photo", 1500, 3000).EncodePng()});
    game.wire.Respond("/icon", {200, Sprite::QrCode("icon", 100, 200).EncodePng()});
    std::vector<Vec2> sizes;
    // 1500 by 3000 is halved to 750 by 1500, keeping its proportions, while 100 by 200 is not
    // enlarged. Asking for the photo again shows that a repeated load yields the reduced size too.
    for (const std::string path : {"/photo", "/icon", "/photo"}) {
        GameManage::Instance().StartTask(MyTools::LoadRemoteSprite(
            "https://pictures.test" + path, [&](const Sprite& sprite) { sizes.push_back(sprite.Size()); }));
        game.Frame();
    }
    EXPECT_THAT(sizes, ElementsAre(Vec2{750, 1500}, Vec2{100, 200}, Vec2{750, 1500}));
}

TEST(FlipBooks, StepAtTheirRateAndHideAtTheEnd) {
    ProbeGame game;
    ImageFrameAnimation& effect =
        game.Show(R"(FlipBook { objectName: "effect"; series: "Image/effect/skill0"; count: 3; visible: false })")
            .Bind("effect");
    // The scene starts invisible, and rewinding sets the animation going. The last of three
    // pictures, number 2, is up at 0.4 seconds and the effect is hidden at 0.6, which fits 0.2
    // seconds per picture.
    effect.Rewind();
    game.Advance(0.4);
    EXPECT_EQ(game.PictureOf("effect"), "Image/effect/skill0_2");
    game.Advance(0.2);
    EXPECT_FALSE(game.IsShown("effect"));
}

TEST(Backgrounds, FollowADragUpToTheirLimit) {
    ProbeGame game;
    MainBgControl& control = game.Show(R"(DragArea { objectName: "area"; anchors.fill: parent
        Item { objectName: "bgImage"; x: 375; y: 750 } })")
                                 .Bind("area");
    control.Init();
    // The sideways 50 has no effect on the picture, which follows the vertical 400 alone. A
    // further 400 would reach 800 but stops at 635.
    game.Drag("area", {50, 400});
    EXPECT_EQ(game.Find("bgImage").Position(), (Vec2{0, 400}));
    game.Drag("area", {0, 400});
    EXPECT_EQ(game.Find("bgImage").Position(), (Vec2{0, 635}));
}

TEST(SharedTools, GiveTheTextsAndPicturesOfTheirRules) {
    const Game game;
    // In milliseconds: 86,400 + 3,600 + 60 + 1 seconds, so each unit appears exactly once.
    constexpr std::int64_t DayHourMinuteSecond = 90'061'000;
    // Fractions of a second are dropped, and hours run past 99 instead of turning into days. The
    // prefix appears only together with a day count. The countdown time shows what is left after
    // whole days, and a negative time reads as zero. The input filter drops spaces, digits,
    // hyphens and emoji. In the tag case "<<b>" goes as one tag, while a pair of brackets around a
    // line break stays.
    const std::vector<std::pair<std::string, std::string>> cases{
        {MyTools::FormatTime(3725.9), "01:02:05"},
        {MyTools::FormatTime(360'000), "100:00:00"},
        {MyTools::MillisecondsToTimeString(DayHourMinuteSecond, "剩"), "剩1天 1时 1分 1秒"},
        {MyTools::MillisecondsToTimeString(61'000, "剩"), "0时 1分 1秒"},
        {UIHelper::FormatCountdownDay(DayHourMinuteSecond), "1天"},
        {UIHelper::FormatCountdownTime(DayHourMinuteSecond), "01 :01:01"},
        {UIHelper::FormatCountdownTime(-5), "00 :00:00"},
        {UIHelper::FilterInput("张 3三a-Z😀"), "张三aZ"},
        {MyTools::RemoveHtmlTags("<p>a<<b>b</b>> <\n>"), "ab> <\n>"},
        {MyTools::GetImageBackground(2, 4, false).Name(), "Image/materialBg/n_2"},
        {MyTools::GetImageBackground(4, 6, false).Name(), "Image/materialBg/n_2"},
        {MyTools::GetImageBackground(5, 2, true).Name(), "Image/materialBg/r_1"},
        {MyTools::GetImageBackground(5, 7, false).Name(), "Image/materialBg/n_0"},
        {MyTools::GetImageBackground(1, 7, true).Name(), "Image/materialBg/n_9"},
        {MyTools::GetMaterialTipImage(3).Name(), "Image/materialBg/tip_1"},
        {MyTools::GetMaterialTipImage(4).Name(), "Image/materialBg/tip_2"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(given, expected);

    EXPECT_TRUE(UIHelper::IsPhoneNumberValid("13800000000"));
    // Rejected in turn: a wrong second digit, twelve digits, a letter in the last place and an
    // empty text.
    for (const char* phone : {"12800000000", "138000000001", "1380000000a", ""})
        EXPECT_FALSE(UIHelper::IsPhoneNumberValid(phone)) << phone;
    EXPECT_TRUE(UIHelper::IsEmailValid("a@b.c"));
    // An address needs exactly one @, text before it, and a dot after it with text on both sides;
    // a space is refused.
    for (const char* email : {"a@b", "@b.c", "a@.c", "a@b.", "a@@b.c", "a b@c.d"})
        EXPECT_FALSE(UIHelper::IsEmailValid(email)) << email;
}

TEST(FixedSizeStacks, DropTheirOldestItem) {
    FixedSizeStack<int> stack(2);
    // With room for two, pushing 3 discards 1, so the third pop finds the stack empty and throws.
    // A capacity of zero is refused at construction.
    for (const int item : {1, 2, 3})
        stack.Push(item);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_THROW(stack.Pop(), std::out_of_range);
    EXPECT_THROW(FixedSizeStack<int>(0), std::invalid_argument);
}

} // namespace
