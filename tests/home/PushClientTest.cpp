/*
 * Runs the push connection against scripted sockets, and at the end against a local server, and
 * checks what is sent, what is logged and when a lost connection comes back. All tests but the one
 * about a missing panel open the home screen first, which makes the client connect. They then
 * accept, fail or close the socket and move the game's clock past the limits: 25 seconds to a
 * heartbeat, 10 to a timeout and 3 to a new try.
 */
#include "core/net/MessageHandler.h"
#include "core/net/WebSocketHandle.h"
#include "engine/scene/Stage.h"
#include "home/Home.h"
#include "tour/Tours.h"

namespace {

WebSocketManager& Client() {
    return WebSocketManager::Instance();
}

TEST(PushClient, ConnectsOnceWithTheTokenAndKeepsAlive) {
    Game game;
    OpenScriptedHome(game);
    // Opening the home screen has connected already, so this second call must not open another
    // socket.
    Client().Connect();
    ASSERT_THAT(game.sockets.opened, SizeIs(1));
    EXPECT_EQ(game.sockets.opened[0].url, BuildSettings::Current().pushUrl + "/reverse/game");
    EXPECT_THAT(game.sockets.opened[0].headers, ElementsAre(testing::Pair("satoken", "secret-token")));

    game.Advance(24.5);
    EXPECT_THAT(game.sockets.sent, IsEmpty());
    // 24.5 and 25.5 make 50 seconds: nothing is due before 25, and by now the heartbeats of 25 and
    // 50 have gone out.
    game.Advance(25.5);
    EXPECT_EQ(game.sockets.sent, std::vector<std::string>(2, R"({"type":"heartbeat"})"));

    game.ExpectError("Failed to parse message");
    game.sockets.Deliver(R"({"code": 7, "data": {"saToken": "secret-token"}})");
    // This one lacks its closing braces and cannot be parsed. Both messages carry the token, and
    // neither may be quoted in the log.
    game.sockets.Deliver(R"({"code": 101, "data": {"saToken": "secret-token")");
    game.Frame();
    EXPECT_THAT(game.log, Not(Contains(HasSubstr("secret-token"))));
}

TEST(PushClient, TriesAgainThreeSecondsAfterEachKindOfLoss) {
    Game game;
    game.sockets.acceptsAtOnce = false;
    OpenScriptedHome(game);
    // Leaving and coming back must not cost the reconnection.
    game.sockets.Accept();
    game.Frame();
    game.SetPaused(true);
    EXPECT_FALSE(game.sockets.IsHeld());
    game.SetPaused(false);

    for (const char* error : {"Connection timeout", "Connection failed: refused", "Receive error: reset"})
        game.ExpectError(error);
    // Each loss starts from a connect that is still pending, left by the return from the pause or
    // by the retry at the end of the pass before. The last two accept it first, so that they lose
    // an open connection.
    const std::vector<std::function<void()>> losses{
        [&] { game.Advance(10); },
        [&] { game.sockets.Fail("refused"); },
        [&] { game.sockets.Accept(), game.sockets.Close(); },
        [&] { game.sockets.Accept(), game.sockets.Fail("reset"); },
    };
    for (const auto& lose : losses) {
        lose();
        // 2.9 seconds are too short for the retry. With the next 0.15 it is 3.05, and a socket
        // must be held again.
        game.Advance(2.9);
        EXPECT_FALSE(game.sockets.IsHeld());
        game.Advance(0.15);
        ASSERT_TRUE(game.sockets.IsHeld());
    }

    game.sockets.Fail("refused");
    game.Advance(1);
    // The panel goes one second into the three-second wait and must take the pending retry with
    // it.
    PanelService::Hide<MainPanel>();
    game.Advance(5);
    EXPECT_FALSE(game.sockets.IsHeld());
}

TEST(PushClient, ASendThatCannotGoOutLosesTheConnectionAndTriesAgain) {
    Game game;
    OpenScriptedHome(game);
    std::vector<std::string> errors;
    Client().onError.Subscribe(game.Find("MainPanel").Get<MainPanel>()->WhileAlive(),
                               [&](const std::string& error) { errors.push_back(error); });
    // The switch asks for the player's record, whose answer connects at once.
    const struct {
        std::string error;
        std::function<void()> send;
        // Seconds from the failed send to the new connection; 0 means that it must be back before
        // any wait.
        double reconnectsAfter;
    } sends[]{
        {"Failed to send heartbeat: the socket is not open",
         [&] { game.AdvanceUntil([&] { return !errors.empty(); }, 26); }, 3},
        {"Failed to send message: 3 of 31 bytes were taken", [&] { game.Tap("openAutoAttackBtn"); }, 0},
    };
    for (const auto& [error, send, reconnectsAfter] : sends) {
        SCOPED_TRACE(error);
        game.ExpectError(error);
        ASSERT_TRUE(Client().IsConnected());
        const std::size_t opened = game.sockets.opened.size();
        game.log.clear();
        // The part after the colon is the socket's own reason, and the client must put the words
        // before it.
        game.sockets.refusesSends = error.substr(error.find(": ") + 2);
        send();
        game.sockets.refusesSends.reset();
        game.Frame();
        EXPECT_THAT(errors, ElementsAre(error));
        const auto logged = [&](const std::string& line) {
            // A missing line gets the position past the end. So the second comparison below proves
            // that the disconnect was logged, and the first that the error came before it.
            return std::ranges::find(game.log, line) - game.log.begin();
        };
        EXPECT_LT(logged(error), logged("WebSocket disconnected"));
        EXPECT_LT(logged("WebSocket disconnected"), std::ssize(game.log));
        EXPECT_THAT(game.log, Not(Contains("Heartbeat sent")));

        game.Advance(reconnectsAfter - 0.1);
        EXPECT_EQ(Client().IsConnected(), reconnectsAfter == 0);
        game.Advance(0.15);
        EXPECT_THAT(game.sockets.opened, SizeIs(opened + 1));
        EXPECT_TRUE(Client().IsConnected());
        errors.clear();
    }
}

TEST(PushClient, ACancelledConnectLeavesANewerOneAlone) {
    Game game;
    game.sockets.acceptsAtOnce = false;
    OpenScriptedHome(game);
    game.ExpectError("Connection failed: the connect was cancelled");
    game.sockets.Fail("too late");
    Client().Disconnect(false);
    Client().Connect();
    game.sockets.Accept();
    // Twelve seconds outlast the timeout of 10 and the retry of 3, so anything left over from the
    // first connect would show as a lost connection or a third socket.
    game.Advance(12);
    EXPECT_TRUE(Client().IsConnected());
    EXPECT_THAT(game.sockets.opened, SizeIs(2));
}

TEST(PushClient, OnlyLogsWhatIsMeantForAMissingPanel) {
    Game game;
    game.ExpectError("Main thread action error: MainPanel is not open");
    game.ExpectError("Failed to parse message: MainPanel is not open");
    Client().Connect();
    // No panel is open, so work meant for one must end as a logged error, without an exception and
    // without a request.
    for (const int code : {101, 103, 104, -10})
        game.sockets.Push(code, Json::Object());
    game.sockets.Deliver(R"({"code":-10,"error":"unauthorized"})");
    game.sockets.Deliver(" ");
    game.Frame();
    EXPECT_THAT(game.TakeToasts(), ElementsAre("体力值不足"));
    EXPECT_THAT(game.log, testing::IsSupersetOf({"Authentication failed, relogin required", "Received empty message"}));
    EXPECT_THAT(game.wire.Paths(), IsEmpty());
}

TEST(PushClient, TheConsoleAndTheLogHandlersFollowIt) {
    Game game;
    OpenScriptedHome(game);
    const View console = View::FromTemplate("MessageHandler", Stage::Get(Stage::Layer::PopUI));
    console.Add<MessageHandler>();
    auto& handle = console.Add<WebSocketHandle>();
    Client().onConnected.Subscribe(handle.WhileAlive(), [&handle] { handle.OnConnected(); });
    game.Type("messageInput", "hello");
    game.Tap("sendButton");
    EXPECT_THAT(game.sockets.sent, ElementsAre("hello"));

    game.Tap("disconnectButton");
    EXPECT_EQ(game.TextOf("connectionStatus"), "Status: Disconnected");
    game.Tap("connectButton");
    EXPECT_EQ(game.TextOf("connectionStatus"), "Status: Connected");
    EXPECT_THAT(game.log, Contains("WebSocket connected"));

    game.ExpectError("Receive error");
    game.sockets.Fail("reset");
    game.Frame();
    EXPECT_THAT(game.TextOf("receivedMessages"), HasSubstr("[Error]: Receive error: reset"));
}

TEST(PushClient, ComesBackAfterTheLocalServerDropsItsSocket) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    server.DropSockets();
    game.AdvanceUntil([] { return !Client().IsConnected(); });
    game.AdvanceUntil([] { return Client().IsConnected(); }, 3.1);
    game.Tap("openAutoAttackBtn");
    game.AdvanceUntil([&] { return game.AnimationOf("player") == "attack"; });
}

TEST(PushClient, ARevokedTokenIsRefusedAndEndsTheLogin) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    game.AllowError("401");
    // The tokens go before the sockets do, so that the reconnect is already made with a token the
    // server refuses.
    server.Post("/dev/revokeTokens");
    server.DropSockets();
    game.AdvanceUntil([&] { return !game.IsShown("MainPanel"); });
    EXPECT_THAT(game.log, Contains("Authentication failed, relogin required"));
    // Longer than the three-second retry, which must not run once the login has ended.
    game.Advance(4);
    EXPECT_FALSE(game.sockets.IsHeld());
}

} // namespace
