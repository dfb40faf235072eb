/*
 * Drives the real WebSocket transport against Qt servers on the local machine, plain and
 * encrypted. Open starts a connection whose news goes into two parallel lists, kinds and texts,
 * and AwaitNews waits until they hold enough entries. The lists are not cleared between
 * connections, so the count to wait for is the total since the test began.
 */
#include "engine/data/Files.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"

#include <QSslKey>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

using enum WebSocketNews::Kind;

struct RealWebSocket : testing::Test {
    void Open(const std::string& token = "token") {
        socket = MakeWebSocketTransport(caFile)->Open({url, {{"satoken", token}}}, [this](const WebSocketNews& news) {
            kinds.push_back(news.kind);
            texts.push_back(news.text);
        });
    }

    void AwaitNews(std::size_t count) {
        game.AwaitOutside([&] { return kinds.size() >= count; });
    }

    // The order of these members matters. The server must be listening before its port goes into
    // the url, and the socket comes last so that it is destroyed first, while the lists its
    // callback writes to still exist.
    Game game;
    QWebSocketServer server{"test", QWebSocketServer::NonSecureMode};
    bool isListening = server.listen(QHostAddress::LocalHost);
    std::string url = Format("ws://127.0.0.1:{0}/", server.serverPort());
    std::string caFile;
    std::vector<WebSocketNews::Kind> kinds;
    std::vector<std::string> texts;
    std::unique_ptr<WebSocket> socket;
};

TEST_F(RealWebSocket, DeliversALongMessageWholeAndThenTheClose) {
    Open();
    AwaitNews(1);
    ASSERT_TRUE(server.hasPendingConnections()) << texts[0];
    const std::unique_ptr<QWebSocket> peer(server.nextPendingConnection());
    // At three bytes a character this is 90,000 bytes, which travel in many frames but must arrive
    // as one message.
    const QString message(30'000, u'仙');
    peer->setOutgoingFrameSize(3000); // whole characters: Qt 6.4 refuses a frame that ends inside one
    peer->sendTextMessage(message);
    AwaitNews(2);
    ASSERT_THAT(kinds, ElementsAre(Opened, Message)) << texts[1];
    peer->close();
    AwaitNews(3);
    ASSERT_THAT(kinds, ElementsAre(Opened, Message, Closed));
    EXPECT_EQ(texts[1], message.toStdString());
}

TEST_F(RealWebSocket, SaysWhenASendCannotGoOut) {
    Open();
    EXPECT_EQ(socket->Send("早"), "the socket is not open") << "still connecting";
    AwaitNews(1);
    ASSERT_TRUE(server.hasPendingConnections()) << texts[0];
    const std::unique_ptr<QWebSocket> peer(server.nextPendingConnection());
    QString heard;
    QObject::connect(peer.get(), &QWebSocket::textMessageReceived, [&](const QString& text) { heard = text; });
    EXPECT_EQ(socket->Send("仙"), std::nullopt);
    game.AwaitOutside([&] { return !heard.isEmpty(); });
    EXPECT_EQ(heard.toStdString(), "仙");

    // Aborting skips the closing handshake; the client must still hear of the end and report it on
    // the next Send.
    peer->abort();
    AwaitNews(2);
    EXPECT_EQ(socket->Send("晚"), "the socket is not open");
}

TEST_F(RealWebSocket, FailsWhenNobodyListensOrAHeaderIsUnsafe) {
    // A line break in the value would begin a second header, so this attempt fails while the
    // server is still listening. The next one fails for another reason, the closed port.
    Open("token\r\nX-Other: 1");
    server.close();
    Open();
    AwaitNews(2);
    EXPECT_THAT(kinds, ElementsAre(Failed, Failed));
    EXPECT_THAT(texts, ElementsAre(HasSubstr("line break"), HasSubstr("refused")));
}

TEST_F(RealWebSocket, TrustsTheExtraAuthorityOnlyWhenGivenIt) {
    const LocalServer local;
    const auto keys = local.SettingsFile().parent_path();
    const auto read = [&](const char* file) { return QByteArray::fromStdString(ReadFile(keys / file).value()); };
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(read("certificate.pem")));
    tls.setPrivateKey(QSslKey(read("tls.key"), tls.localCertificate().publicKey().algorithm()));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QWebSocketServer secure("test", QWebSocketServer::SecureMode);
    secure.setSslConfiguration(tls);
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost));
    url = Format("wss://127.0.0.1:{0}/", secure.serverPort());

    Open();
    AwaitNews(1);
    // Server and certificate stay the same, so the authority file alone accounts for the different
    // outcome of the second attempt.
    caFile = keys / "certificate.pem";
    Open();
    AwaitNews(2);
    EXPECT_THAT(kinds, ElementsAre(Failed, Opened)) << texts.back();
}

} // namespace
