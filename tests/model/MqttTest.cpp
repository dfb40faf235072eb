/*
 * Sends messages through a broker and back, and checks the events and log lines that come of it.
 * The fixture gathers each MqttTopic event in heard as "topic=text", while the tests wait by
 * running frames until a message or log line turns up.
 */
#include "model/MqttclinetModel.h"

#include "core/OmbrelApp.h"
#include "harness/Broker.h"
#include "harness/Game.h"

#include <thread>

namespace {

/// A real broker on a free port, and a model that listens for what it sends.
struct Mqtt : testing::Test {
    Mqtt() {
        // The id is taken on the thread that builds the fixture, so an event raised on another
        // thread fails the test.
        RegisterEvent<MqttTopic>(alive.Current(), [this, main = std::this_thread::get_id()](const MqttTopic& message) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            heard.push_back(message.topicmsg + "=" + message.code);
        });
    }

    void Await(const std::function<bool()>& isDone) {
        game.AwaitOutside([&] {
            game.Frame();
            return isDone();
        });
    }

    void AwaitLog(const std::string& text) {
        Await([&] { return testing::Value(game.log, Contains(HasSubstr(text))); });
    }

    Game game;
    Broker broker;
    MqttclinetModel model;
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while heard, which the handler fills, still exists.
    Scope alive;
};

TEST_F(Mqtt, TurnsMessagesOnItsTopicsIntoEvents) {
    broker.Start(true);
    model.CreatClient("first", Broker::Host, broker.port, {"news", "room/+"});
    // A message published before the subscription stands could be missed, so sending waits for the
    // last filter.
    AwaitLog("subscribed: room/+");
    // Neither "news" nor "room/+" matches this topic; were it heard, it would upset the exact list
    // below.
    model.SendMessage("other", "unheard");
    model.SendMessage("news", "仙门初开");
    model.SendMessage("room/1", "");
    // A lone FF byte is not valid UTF-8 and arrives as the replacement character U+FFFD.
    model.SendMessage("room/2", "\xFF");
    Await([&] { return heard.size() >= 3; });
    EXPECT_THAT(heard, ElementsAre("news=仙门初开", "room/1=", "room/2=\uFFFD"));

    heard.clear();
    model.CreatClient("second", "localhost", broker.port, {"other"});
    AwaitLog("subscribed: other");
    // Sent ahead of the awaited message, so a first client that still listened would show up in
    // heard.
    model.SendMessage("news", "for the first client");
    model.SendMessage("other", "heard");
    Await([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("other=heard"));

    broker.Stop();
    AwaitLog("MQTT disconnected: Connection Accepted");
    game.ExpectError("not currently connected");
    model.SendMessage("other", "too late");
}

TEST_F(Mqtt, LogsWhatGoesWrong) {
    game.ExpectError("MQTT: ");
    model.SendMessage("news", "hello");
    EXPECT_THAT(game.log, Contains("MQTT: there is no client to send with"));

    // The line logged above also contains "MQTT: " and would end the next wait at once.
    game.log.clear();
    model.CreatClient("early", Broker::Host, broker.port, {"news"});
    AwaitLog("MQTT: ");

    broker.Start(false);
    model.CreatClient("stranger", Broker::Host, broker.port, {"news"});
    AwaitLog("MQTT: Connection Refused: not authorised");
}

} // namespace
