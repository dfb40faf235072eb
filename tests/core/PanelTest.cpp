/*
 * Checks how panels are opened, reused, hidden and closed, and how a server list asks for its
 * pages. ProbePanel writes each lifecycle call into a vector owned by the Panels fixture, and the
 * tests compare the order of the entries. The Paging fixture holds back the list's requests,
 * answers them by hand and reads the page numbers from the bodies that were sent.
 */
#include "command/PlayerCommands.h"
#include "core/Probe.h"
#include "core/tools/MyTools.h"
#include "core/widgets/PopUpPanel.h"
#include "ui/economy/DropRecordPanel.h"

namespace {

// The panel does not own calls and uses it unchecked, so it must be set whenever OnInit can be
// reached. The tag is added to each entry: an opening tagged "2" records "open2".
struct ProbePanelData : PanelDataBase {
    std::vector<std::string>* calls = nullptr;
    std::string tag;
};

class ProbePanel final : public PopUpPanel<ProbePanelData> {
public:
    static constexpr std::string_view Name = "ProbePanel";
    static constexpr std::string_view Qml = R"(PopUp { Button { objectName: "go" } Picture { objectName: "img" } })";

    /// Touches the panel's own memory, for the sanitizers to see.
    void Note(const std::string& call) { Data().calls->push_back(call + Data().tag); }

    // Uses a bound view and the panel's data after closing, so the panel must stay in memory until
    // this call returns. Hide and close are recorded inside CloseSelf, which is why "went on"
    // comes last.
    void CloseAndGoOn() {
        CloseSelf();
        img.SetSprite("Image/Common/coin_1");
        Note("went on");
    }

    // The panel closes while its own task is running. The task may go on to its next co_await but
    // must not be resumed after it, so "too late" must never be recorded.
    Task CloseInTask() {
        co_await Wait(0.1);
        CloseAndGoOn();
        co_await NextFrame();
        Note("too late");
    }

    // The views are bound while the panel is constructed, in order of declaration. With an empty
    // template go therefore fails first, and the error names it.
    ButtonPro& go = Bind("go");
    Image img = Bind("img");

private:
    void OnInit() override {
        Note("init");
        if (Data().tag == "broken")
            throw std::runtime_error("a broken record");
    }
    void OnOpen() override {
        Note("open");
        // OnOpen runs again when a panel is reused, so the handler is tied to the time it is
        // shown. One that lasted longer would pile up and record several taps for one.
        go.OnClick(WhileShown(), [this] { Note("tap"); });
    }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnClose() override { Note("close"); }
};

REGISTER_PANEL(ProbePanel);

struct Panels : testing::Test {
    Panels() { game.Define("ProbePanel", ProbePanel::Qml); }

    ProbePanel& Open(PanelLayer layer = PanelLayer::PopUI, const std::string& tag = "") {
        return game.Open<ProbePanel>(layer, {.calls = &calls, .tag = tag});
    }

    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // Declared before game and so destroyed after it, which keeps the vector valid for a panel
    // that still records calls while the game is torn down.
    std::vector<std::string> calls;
    ProbeGame game;
};

// One panel serves three openings, so "init" appears once. The third opening moves it from Common
// to PopUI without hiding it first, hence no "hide2". A single "tap3" shows that the earlier
// handlers are gone and the newest data is in use.
TEST_F(Panels, AreReusedWithoutDoublingTheirHandlers) {
    Open(PanelLayer::Common);
    PanelService::HideAllLayerPanel(PanelLayer::Common);
    Open(PanelLayer::Common, "2");
    Open(PanelLayer::PopUI, "3");
    game.Tap("PopUI/ProbePanel/go");
    EXPECT_THAT(TakeCalls(), ElementsAre("init", "open", "show", "hide", "open2", "show2", "open3", "show3", "tap3"));

    // The panel has moved to PopUI, so closing the Common layer must not touch it. The empty list
    // checked below covers this as well as the refused tap.
    PanelService::CloseAllLayerPanel(PanelLayer::Common);
    game.Tap("closeBtn");
    EXPECT_FALSE(game.TryTap("go")) << "it takes no taps while it shrinks";
    EXPECT_THAT(TakeCalls(), IsEmpty());
    game.Advance(0.1);
    EXPECT_THAT(TakeCalls(), ElementsAre("hide3", "close3"));
    EXPECT_EQ(PanelService::Get<ProbePanel>(), nullptr);
}

// A is opened first and B is added beside it with Multiple. Get returns A, while Close takes B, so
// hiding the Guide layer afterwards still finds A.
TEST_F(Panels, OfOneNameAreReusedFromTheFrontAndClosedFromTheBack) {
    ProbePanel& first = Open(PanelLayer::Guide, "A");
    PanelService::Open<ProbePanel>(PanelLayer::PopUI, {.calls = &calls, .tag = "B"}, PanelOpenType::Multiple);
    EXPECT_EQ(PanelService::Get<ProbePanel>(), &first);
    TakeCalls();
    PanelService::Close<ProbePanel>();
    PanelService::HideAllLayerPanel(PanelLayer::Guide);
    EXPECT_THAT(TakeCalls(), ElementsAre("hideB", "closeB", "hideA"));
}

TEST_F(Panels, WithABrokenTemplateStayOutOfTheTable) {
    game.Define("ProbePanel", "PopUp {}");
    game.ExpectError("ProbePanel.qml: the view go");
    // No data is passed, so calls is null. That works only because binding fails before OnInit
    // could record anything.
    EXPECT_EQ(PanelService::Open<ProbePanel>(PanelLayer::PopUI), nullptr);
    EXPECT_EQ(PanelService::Get<ProbePanel>(), nullptr);
    EXPECT_FALSE(game.IsShown("ProbePanel"));
}

TEST_F(Panels, ThatFailToSetUpStayOutOfTheTable) {
    game.ExpectError("a broken record");
    EXPECT_EQ(PanelService::Open<ProbePanel>(PanelLayer::PopUI, {.calls = &calls, .tag = "broken"}), nullptr);
    EXPECT_EQ(PanelService::Get<ProbePanel>(), nullptr);
    game.Frame();
    EXPECT_FALSE(game.IsShown("ProbePanel"));
    // A later opening must build a new panel and not pick up the one that failed halfway.
    const ProbePanel& whole = Open();
    EXPECT_EQ(PanelService::Get<ProbePanel>(), &whole);
}

TEST_F(Panels, MayCloseThemselvesFromAnythingThatCallsBack) {
    const std::map<std::string, std::function<void(ProbePanel&)>> ways{
        {"handler",
         [&](ProbePanel& panel) {
             panel.go.SetClick([&] { panel.CloseAndGoOn(); });
             // A second handler on the same tap. The first has already closed the panel, so this
             // one must be skipped.
             panel.go.OnClick(panel.WhileShown(), [&] { panel.Note("too late"); });
             game.Tap("go");
         }},
        {"task", [](ProbePanel& panel) { panel.StartTask(panel.CloseInTask()); }},
        {"tween",
         [](ProbePanel& panel) {
             panel.Play(Tween::PunchScale(panel.img, 2, 1, 10, 1));
             // The panel closes in the middle of its own tween chain. The wait and the second Then
             // are still to come and must be dropped with it.
             panel.Play(Tween::Fade(panel.img, 0, 0.1).Then([&] { panel.CloseAndGoOn(); }).ThenWait(0.1).Then([&] {
                 panel.Note("too late");
             }));
         }},
        {"answer",
         [&](ProbePanel& panel) {
             game.wire.Answer("/mp/tMember/info");
             auto& userInfo = GetModel<UserInfoModel>().UserInfoDate;
             // Two requests are sent, so the data can change twice. The first notice closes the
             // panel and must end the subscription, as "went on" is expected only once.
             userInfo.Subscribe(panel.WhileAlive(), [&](const auto&) { panel.CloseAndGoOn(); });
             SendCommand<MyCommandList::GetUserInfoCommand>();
             SendCommand<MyCommandList::GetUserInfoCommand>();
         }},
    };
    for (const auto& [way, close] : ways) {
        ProbePanel& panel = Open();
        TakeCalls();
        close(panel);
        game.Settle();
        EXPECT_THAT(TakeCalls(), ElementsAre("hide", "close", "went on")) << way;
    }
}

// The picture load is a task started on the panel, so closing drops its request. The command does
// not belong to the panel: its request stays held, and its answer still reaches the model.
TEST_F(Panels, TakeTheirPictureLoadsWithThemButNotTheirRequests) {
    ProbePanel& panel = Open();
    game.wire.Hold("/mp/tMember/info");
    SendCommand<MyCommandList::GetUserInfoCommand>();
    panel.StartTask(MyTools::LoadRemoteSprite("https://pictures.test/a.png", panel.img));
    EXPECT_EQ(game.wire.Held("/a.png"), 1);

    PanelService::CloseAllPanel();
    game.Frame();
    EXPECT_EQ(game.wire.Held("/a.png"), 0);
    game.wire.Reply("/mp/tMember/info", Success({{"nickName", "青云子"}}));
    game.Frame();
    EXPECT_EQ(GetModel<UserInfoModel>().UserInfoDate->nickName, "青云子");
}

/// The paging that every server list shares, seen through one of them.
struct Paging : testing::Test {
    static constexpr const char* Path = "/mp/tMemberBack/getBackRecordPageList";

    // The hold has to come before the opening, which already sends the query for page 1.
    Paging() {
        game.wire.Hold(Path);
        game.Open<DropRecordPanel>();
    }

    // The total counts the rows of the whole list, not of this page. The index picks among the
    // held requests, 0 being the oldest. Titles carry the page number so that a test can tell
    // whose rows are shown.
    void Reply(int page, int rows, int total, std::size_t index = 0) {
        const Json record{{"title", Format("page {0}", page)}, {"type", "0"}};
        game.wire.Reply(Path, Success(Page(std::vector(rows, record), total, page)), index);
        game.Frame();
    }

    std::vector<int> AskedPages() {
        std::vector<int> pages;
        for (const std::string& body : game.wire.Bodies(Path))
            pages.push_back(Json::Parse(body)["current"].As<int>());
        return pages;
    }

    void QueryAfresh() { PanelService::Open<DropRecordPanel>(PanelLayer::PopUI); }

    Game game;
};

// The second scroll after each reply must not ask again for a page already under way. After 10 +
// 10 + 5 rows the total of 25 is reached, so the last scrolls ask for nothing.
TEST_F(Paging, AsksForEachPageOnceUntilTheTotalIsShown) {
    for (const auto& [page, rows] : {std::pair{1, 10}, {2, 10}, {3, 5}}) {
        Reply(page, rows, 25);
        game.ScrollPastEnd("Scroll");
        game.ScrollPastEnd("Scroll");
    }
    EXPECT_THAT(AskedPages(), ElementsAre(1, 2, 3));
    EXPECT_EQ(game.Count("rowTemplate"), 25);
}

TEST_F(Paging, LosesAndRepeatsNoPageWhenQueriesOverlap) {
    QueryAfresh();
    Reply(1, 10, 40);
    Reply(1, 10, 40);
    game.ScrollPastEnd("Scroll");
    EXPECT_THAT(AskedPages(), ElementsAre(1, 1, 2));

    QueryAfresh();
    game.ScrollPastEnd("Scroll");
    // Answers the older request, for page 2, while the fresh query for page 1 still waits. These
    // rows belong to the earlier list and must be neither shown nor counted.
    Reply(2, 10, 40);
    game.ScrollPastEnd("Scroll");
    EXPECT_THAT(AskedPages(), ElementsAre(1, 1, 2, 1)) << "nothing is asked while the fresh query is unanswered";
    Reply(1, 10, 40);
    EXPECT_THAT(game.Texts("Content"), Not(Contains("page 2")));
    game.ScrollPastEnd("Scroll");
    EXPECT_THAT(AskedPages(), ElementsAre(1, 1, 2, 1, 2));
}

// Two rows do not fill the view, so there is no end to scroll past. The list must not ask for more
// by itself, but a pull of 200 brings page 2.
TEST_F(Paging, LetsAListThatFitsBePulledToItsNextPage) {
    Reply(1, 2, 40);
    game.Settle();
    EXPECT_THAT(AskedPages(), ElementsAre(1));
    game.Drag("Scroll", {0, 200});
    EXPECT_THAT(AskedPages(), ElementsAre(1, 2));

    Reply(2, 2, 40);
    game.Advance(1);
    game.wire.Forget();
    QueryAfresh();
    // Answers the newest held request, which is the fresh query. Its empty result must clear the
    // old rows and leave only the placeholder text.
    game.wire.Reply(Path, Success(Page(Json::Array(), 0)), game.wire.Held(Path) - 1);
    game.Settle();
    EXPECT_THAT(game.Texts("Scroll"), ElementsAre("暂无记录"));
}

} // namespace
