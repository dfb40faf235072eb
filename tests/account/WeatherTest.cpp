/*
 * Drives the weather panel inside a simulated game whose wire gives canned answers and records the
 * requests. The fixture's constructor points the build settings at fake hosts and scripts a good
 * answer for each of the three paths; a test then changes the device or one answer and calls Show.
 * The panel turns a position or an IP address into a city, then asks for that city's weather, and
 * the tests read back URLs, texts, picture and log.
 */
#include "ui/account/WeatherPanel.h"

#include "harness/Game.h"

namespace {

constexpr const char* Search = "/v3/location/search.json";
constexpr const char* Now = "/v3/weather/now.json";

HttpResponse Ok(std::string body) {
    return {.status = 200, .body = std::move(body)};
}

struct Weather : testing::Test {
    Weather() {
        BuildSettings::Current().ipEchoUrl = "https://echo.invalid/ip";
        BuildSettings::Current().weatherHost = "https://w.invalid";
        BuildSettings::Current().weatherApiKey = "Secret_key";
        AnswerAll();
    }

    void AnswerAll() {
        game.wire.Respond("/ip", Ok(" 203.0.113.7\n"));
        // The id holds & and = on purpose: unescaped, A&unit=f would add a second unit parameter
        // to the weather URL instead of arriving as A%26unit%3Df.
        game.wire.Respond(Search, Ok(R"({"results": [{"id": "A&unit=f", "name": "杭州"}]})"));
        game.wire.Respond(Now, Ok(R"({"results": [{"now": {"text": "晴", "code": "0", "temperature": "-3"}}]})"));
    }

    void Show() {
        PanelService::Close<WeatherPanel>();
        // Requests of an earlier Show are dropped here, so that indexes into Sent() start at the
        // panel opened next.
        game.wire.Forget();
        game.Open<WeatherPanel>();
    }

    Game game;
};

TEST_F(Weather, AsksByPositionWithEscapedValues) {
    game.device.location.isEnabled = true;
    game.device.location.position = {30.25f, 120.1f};
    Show();

    ASSERT_THAT(game.wire.Sent(), SizeIs(2));
    EXPECT_EQ(game.wire.Sent()[0].url, "https://w.invalid/v3/location/search.json?key=Secret_key&q=30.25%2C120.1");
    EXPECT_EQ(game.wire.Sent()[1].url,
              "https://w.invalid/v3/weather/now.json?key=Secret_key&location=A%26unit%3Df&language=zh-Hans&unit=c");
    EXPECT_THAT(game.Texts("weather"), ElementsAre("今日天气", "杭州", "晴", "-3 °C"));
    EXPECT_EQ(game.PictureOf("imgWeather"), "black/0@1x");
    EXPECT_FALSE(game.device.location.isStarted);
}

TEST_F(Weather, FallsBackToTheAddressAfterTwentySeconds) {
    game.device.location.isEnabled = true;
    game.device.location.statusOnceStarted = LocationService::Status::Initialising;
    Show();
    game.Advance(19);
    EXPECT_THAT(game.wire.Sent(), IsEmpty());
    // 19 + 1 reaches the twentieth second; the wire must still be silent at 19.
    game.Advance(1);
    ASSERT_THAT(game.wire.Paths(), ElementsAre("/ip", Search, Now));
    EXPECT_THAT(game.wire.Sent()[1].url, testing::EndsWith("&q=203.0.113.7"));
    EXPECT_FALSE(game.device.location.isStarted);

    Show();
    PanelService::Close<WeatherPanel>();
    game.Frame();
    EXPECT_FALSE(game.device.location.isStarted) << "closed while it waited";
}

TEST_F(Weather, OnlyLogsAFailureAndNeverTheKey) {
    const HttpResponse forbidden{.status = 403, .error = "HTTP 403 Secret_key is wrong"};
    const std::vector<std::tuple<std::string, HttpResponse, std::string>> cases{
        {"/ip", Ok(" \n"), "无法获取 IP 地址，无法定位"},
        {Search, forbidden, "城市查询失败：HTTP 403 *** is wrong"},
        {Search, Ok(R"({"results": []})"), "未找到匹配的城市信息"},
        {Now, forbidden, "天气查询失败：HTTP 403 *** is wrong"},
        {Now, Ok("<html>"), "天气数据格式异常"},
    };
    for (const auto& [path, response, error] : cases) {
        // The good answers are restored first, because the case before has replaced one of them.
        AnswerAll();
        game.wire.Respond(path, response);
        game.ExpectError(error);
        Show();
        EXPECT_EQ(game.wire.Paths().back(), path);
        // The city is known once the search has succeeded, so only the cases that fail at Now show
        // its name.
        EXPECT_THAT(game.Texts("weather"), ElementsAre("今日天气", path == Now ? "杭州" : "定位中", "未知", "-- °C"));
    }
    EXPECT_THAT(game.log, Not(Contains(HasSubstr("Secret_key"))));
}

TEST_F(Weather, KeepsItsIconForAnUnknownCode) {
    game.wire.Respond(Now, Ok(R"({"results": [{"now": {"text": "灵雨", "code": 77, "temperature": 8}}]})"));
    Show();
    EXPECT_EQ(game.TextOf("textTemperature"), "8 °C");
    EXPECT_EQ(game.PictureOf("imgWeather"), "black/99@1x");
    EXPECT_THAT(game.log, Contains("未找到天气图标：black/77@1x"));
}

} // namespace
