/*
 * Sends requests through WebRequestHelper and checks what reaches the completion, the toasts, the
 * loading spinner, the login state and the log. Most go to EchoServer, which takes status, body
 * and redirect target from the query, so a test writes the answer into the URL and can then look
 * at the requests received. The spinner test uses the game's own wire instead, and the last test
 * calls MaskSecrets directly.
 */
#include "core/GameManage.h"
#include "core/OmbrelApp.h"
#include "core/net/LogMask.h"
#include "core/net/WebRequestHelper.h"
#include "core/tools/UIHelper.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"
#include "model/UserInfoModel.h"

#include <httplib.h>

#include <thread>

namespace {

/// A real HTTPS server on loopback, with the local server's certificate, that answers as the query tells it to.
class EchoServer {
public:
    explicit EchoServer(const std::filesystem::path& keys)
        : _server((keys / "certificate.pem").c_str(), (keys / "tls.key").c_str()) {
        // Runs on the server's threads, so the lock guards _received against a test reading it
        // meanwhile. Each URL needs a numeric status, because std::stoi throws without one; Url()
        // puts it in.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _received.push_back(request);
            response.status = std::stoi(request.get_param_value("status"));
            response.set_header("Location", request.get_param_value("to"));
            response.set_content(request.get_param_value("body"), "application/json");
        };
        // One request per connection, so no idle connection is left open after its answer.
        _server.Get("/.*", answer).Post("/.*", answer).set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts means that the port is
        // known, and Url() usable, once the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
    }

    // A stop() that comes before the server is running has no effect, and joining the thread would
    // then wait forever. Hence the wait for the start, even in a test that sends nothing.
    ~EchoServer() {
        while (!_server.is_running())
            std::this_thread::yield();
        _server.stop();
    }

    // Body and target are encoded because a target is itself such a URL: its own & and = would
    // otherwise be read as parameters of the outer one.
    [[nodiscard]] std::string Url(int status, const std::string& body = "", const std::string& to = "") const {
        return Format("https://127.0.0.1:{0}/x?status={1}&body={2}&to={3}", _port, status, PercentEncode(body),
                      PercentEncode(to));
    }

    std::vector<httplib::Request> Received() {
        const std::scoped_lock lock(_mutex);
        return _received;
    }

private:
    httplib::SSLServer _server;
    int _port = 0;
    std::mutex _mutex;
    std::vector<httplib::Request> _received;
    // Declared last, so it is joined first, while the server, the mutex and the list that its
    // handler uses still exist.
    std::jthread _thread;
};

struct Requests : testing::Test {
    using Helper = WebRequestHelper<int>;

    /// What the completion got, if it was called.
    std::optional<ServerResponse<int>> Post(Game& game, const std::string& url, const std::string& token = "") {
        // The completion writes into this local by reference, so the request has to be finished by
        // the end of the one Frame below. An empty result means that the completion was not
        // called.
        std::optional<ServerResponse<int>> got;
        GameManage::Instance().StartTask(
            Helper::PostRequest(url, std::string("{}"), token, [&](auto response) { got = response; }));
        EXPECT_TRUE(game.IsShown("loadingSpinner"));
        game.Frame();
        return got;
    }

    // Has to be declared before echo, whose initialiser takes the key folder from this server's
    // settings file.
    LocalServer local;
    EchoServer echo{local.SettingsFile().parent_path()};
};

// A failed connection or HTTP error is logged, with no toast and no completion. An unreadable body
// is logged, shown as a toast and completed as a failure; a list where an int belongs counts as
// unreadable. A plain null gives a toast but no completion. A refusal shows its msg, or a default
// text if it has none, except with code 1000, which stays silent.
TEST_F(Requests, EndAsTheirAnswerCallsFor) {
    struct Case {
        std::string url;
        std::string error;
        std::vector<std::string> toasts;
        std::optional<bool> calledWithSuccess;
    };
    const std::string unreadable = "Failed to parse server response";
    Game game(local);
    for (const Case& row : std::vector<Case>{
             {"https://127.0.0.1:1/x?key=hidden", "Network error: Connection refused", {}, {}},
             {echo.Url(500, R"({"isSuccess":false,"msg":"坏"})"), "Network error: HTTP 500", {}, {}},
             {echo.Url(200, "<html>"), "JSON parsing error: ", {unreadable}, false},
             {echo.Url(200, R"({"isSuccess":true,"data":[]})"), "JSON parsing error: ", {unreadable}, false},
             {echo.Url(200, "null"), "", {"请检查网络设置"}, {}},
             {echo.Url(200, R"({"isSuccess":false,"code":500,"msg":"灵石不足"})"), "", {"灵石不足"}, false},
             {echo.Url(200, R"({"isSuccess":false})"), "", {"Unknown error occurred"}, false},
             {echo.Url(200, R"({"isSuccess":false,"msg":""})"), "", {""}, false},
             {echo.Url(200, R"({"isSuccess":false,"code":1000,"msg":"静"})"), "", {}, false},
             {echo.Url(200, R"({"isSuccess":true,"data":7})"), "", {}, true},
         }) {
        SCOPED_TRACE(row.url);
        // Emptied for each row, so that a message left by an earlier row cannot satisfy this row's
        // check.
        game.log.clear();
        const auto got = Post(game, row.url);
        EXPECT_EQ(got ? std::optional(got->isSuccess) : std::nullopt, row.calledWithSuccess);
        EXPECT_EQ(game.TakeToasts(), row.toasts);
        EXPECT_FALSE(game.IsShown("loadingSpinner"));
        if (!row.error.empty()) {
            game.ExpectError(row.error);
            EXPECT_THAT(game.log, Contains(HasSubstr(row.error)));
        }
        // The first URL carries key=hidden, so this shows that the query does not get into the log
        // with the network error.
        EXPECT_THAT(game.log, Not(Contains(HasSubstr("hidden"))));
    }
}

// The sign-in and the open alert give the 401 something to undo: the token must be emptied, the
// alert closed and exactly one login panel shown. The completion is not called.
TEST_F(Requests, ThatAreUnauthorisedLogThePlayerOut) {
    Game game(local);
    game.SignIn();
    game.ExpectError("Network error: HTTP 401");
    UIHelper::Alert(AlertType::Info, "open");
    EXPECT_FALSE(Post(game, echo.Url(401)));
    EXPECT_EQ(GetModel<UserInfoModel>().SaToken, "");
    EXPECT_FALSE(game.IsShown("AlertPanel"));
    EXPECT_EQ(game.Count("Common/LoginPanel"), 1);
}

// The POST puts the spinner up and stays unanswered. The GET's answer takes it down all the same,
// although the POST is still held.
TEST_F(Requests, ThatGetShowNoMaskButEndOneThatIsShown) {
    Game game;
    game.wire.Hold("/a");
    game.wire.Hold("/b");
    GameManage::Instance().StartTask(Helper::PostRequest("https://h.invalid/a", std::string("{}"), "", {}));
    GameManage::Instance().StartTask(Helper::GetRequest("https://h.invalid/b", "", {}));
    game.Frame();
    EXPECT_TRUE(game.IsShown("loadingSpinner"));
    game.wire.Reply("/b", Success(1));
    game.Frame();
    EXPECT_FALSE(game.IsShown("loadingSpinner"));
    EXPECT_EQ(game.wire.Held("/a"), 1);
}

TEST_F(Requests, CarryTheirHeadersButNotToAnotherHost) {
    Game game(local);
    EchoServer elsewhere(local.SettingsFile().parent_path());
    const std::string success = R"({"isSuccess":true})";
    // A token of one space counts as none, so no saToken header is sent. The form's space becomes
    // %20 and its & becomes %26, which keeps the value in one piece.
    GameManage::Instance().StartTask(Helper::PostRequest(echo.Url(200, success), {{"type", "a b&c"}}, " ", {}));
    game.Frame();
    // A 307 repeats the same method and body at the new address. The server therefore sees three
    // requests: the form, the redirected POST and its repetition, which is received[2] and still
    // carries the token.
    EXPECT_TRUE(Post(game, echo.Url(307, "", echo.Url(200, success)), "token"));
    const auto received = echo.Received();
    ASSERT_THAT(received, SizeIs(3));
    EXPECT_EQ(received[0].body, "type=a%20b%26c");
    EXPECT_EQ(received[0].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(received[0].has_header("saToken"));
    EXPECT_EQ(received[2].get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(received[2].get_header_value("saToken"), "token");

    game.ExpectError("Network error");
    EXPECT_FALSE(Post(game, echo.Url(307, "", elsewhere.Url(200, success)), "token"));
    // A line break in the token would end its header and start another, so the request must fail
    // before anything is sent.
    EXPECT_FALSE(Post(game, elsewhere.Url(200, success), "token\r\nX: y"));
    EXPECT_THAT(elsewhere.Received(), IsEmpty());
}

// Without the CA file the local certificate has no known issuer. The handshake fails before any
// HTTP is exchanged, so neither the token nor the body leaves the game.
TEST_F(Requests, NeverReachAServerWhoseCertificateIsNotTrusted) {
    Game game({.server = &local, .changeSettings = [](BuildSettings& settings) { settings.caFile.clear(); }});
    game.ExpectError("Network error: SSL handshake failed");
    EXPECT_FALSE(Post(game, echo.Url(200, "{}"), "token"));
    EXPECT_THAT(echo.Received(), IsEmpty());
}

// Which fields are masked depends on the URL: data is hidden whole for the login paths, but only
// field by field for /info. Numbers are masked too, as authCard 1101 shows, while null and the
// numeric code 200 stay. An escaped quote does not end a value, a value cut off is masked to its
// end, and smsCode as the text of msg is left alone.
TEST(LogLines, HoldNoSecrets) {
    const std::vector<std::array<std::string, 3>> cases{
        {"/app/wxCallBack", R"({"code":"wx\"1","inviteCode":"7"})", R"({"code":"***","inviteCode":"7"})"},
        {"/app/user-login", R"({"code": 200, "data" : "token"})", R"({"code": 200, "data" : "***"})"},
        {"/app/user-login", R"({"data":"cut off)", R"({"data":"***")"},
        {"/app/wxCallBack", R"({"code":200,"data":"token"})", R"({"code":200,"data":"***"})"},
        {"/app/sms/auth", R"({"data":"123456"})", R"({"data":"***"})"},
        {"/info", R"({"data":{"openId":"o","authCard":1101,"saToken":null}})",
         R"({"data":{"openId":"***","authCard":"***","saToken":null}})"},
        {"/auth", R"({"idCardNo":"1","smsCode":"2","vcode":"3","msg":"smsCode"})",
         R"({"idCardNo":"***","smsCode":"***","vcode":"***","msg":"smsCode"})"},
    };
    for (const auto& [url, body, masked] : cases)
        EXPECT_EQ(MaskSecrets(url, body), masked);
}

} // namespace
