/*
 * Finds the player's position, looks up the matching city and then that city's current weather,
 * and fills in the texts and the icon. ShowLocalWeather runs the steps in order as one task: GPS
 * first, the IP address only if that gives nothing, then two queries, the second of which needs
 * the id from the first. The helper tasks write through reference parameters, which stay valid
 * because they are locals of the awaiting coroutine. Failure shows as a value left unset: a NaN
 * latitude, an empty address or an empty optional.
 */
#include "core/tools/GetTimeWeather.h"

#include "core/BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"

#include <cmath>

inline namespace Tools {
namespace {

constexpr double AccuracyMetres = 10;
constexpr double UpdateMetres = 10;
constexpr int MostWaits = 20;

/// An error text may quote the request.
std::string WithoutKey(std::string text, const std::string& key) {
    constexpr std::string_view Stars = "***";
    // The search resumes after the inserted stars, so a key that occurs within them cannot loop
    // forever. An empty key would match everywhere, so it ends the loop at once.
    for (auto at = text.find(key); !key.empty() && at != text.npos; at = text.find(key, at + Stars.size()))
        text.replace(at, key.size(), Stars);
    return text;
}

} // namespace

void GetTimeWeather::OnStart() {
    Clock::Start(WhileAlive(), ShowLocalWeather());
}

void GetTimeWeather::OnDestroy() {
    // In case the sequence was still waiting for a position.
    Device::Current().GetLocation().Stop();
}

Task GetTimeWeather::ShowLocalWeather() {
    Coordinates position;
    co_await GetGpsLocation(position);
    std::string locationQuery;
    if (std::isnan(position.latitude)) {
        Log::Debug("GPS 定位失败，尝试 IP 定位");
        co_await GetIpLocation(locationQuery);
        if (locationQuery.empty()) {
            Log::Error("无法获取 IP 地址，无法定位");
            co_return;
        }
    } else {
        locationQuery = Format("{0},{1}", position.latitude, position.longitude);
        Log::Debug("locationQuery--{0}", locationQuery);
    }

    std::optional<Json> cities;
    co_await AskWeatherService("/v3/location/search.json", "q=" + PercentEncode(locationQuery), "城市查询失败：",
                               cities);
    if (!cities)
        co_return;
    const Json& results = (*cities)["results"];
    if (results.GetKind() != Json::Kind::Array || results.Items().empty()) {
        Log::Error("未找到匹配的城市信息");
        co_return;
    }
    const Json& city = results.Items().front();
    // Set before the second query, so the city's name stays on screen even if the weather then
    // fails to arrive.
    textCity.SetText(city["name"].Text());

    std::optional<Json> weather;
    const std::string query = Format("location={0}&language=zh-Hans&unit=c", PercentEncode(city["id"].Text()));
    co_await AskWeatherService("/v3/weather/now.json", query, "天气查询失败：", weather);
    if (weather)
        ShowWeather((*weather)["results"][std::size_t{0}]["now"]);
}

void GetTimeWeather::ShowWeather(const Json& now) {
    // Also catches an answer without results, which is what a body that is not JSON becomes.
    if (now.GetKind() != Json::Kind::Object) {
        Log::Error("天气数据格式异常");
        return;
    }
    textWeather.SetText(now["text"].Text());
    textTemperature.SetText(Format("{0} °C", now["temperature"].Text()));
    const std::string icon = Format("black/{0}@1x", now["code"].Text());
    // The texts are already set here, so a code without a picture only leaves the icon unchanged.
    if (!ResourceLoader::HasPicture(icon)) {
        Log::Warning("未找到天气图标：{0}", icon);
        return;
    }
    imgWeather.SetSprite(icon);
    imgWeather.SetNativeSize();
}

Task GetTimeWeather::GetGpsLocation(Coordinates& position) {
    LocationService& service = Device::Current().GetLocation();
    if (!service.IsEnabledByUser())
        co_return;
    service.Start(AccuracyMetres, UpdateMetres);
    // Polls once a second, for about 20 seconds at most. A service still initialising after that
    // is stopped, and `position` stays as it was.
    for (int waits = 0; waits < MostWaits && service.GetStatus() == LocationService::Status::Initialising; ++waits)
        co_await Wait(1);
    if (service.GetStatus() == LocationService::Status::Running)
        position = service.LastPosition();
    service.Stop();
}

Task GetTimeWeather::GetIpLocation(std::string& address) {
    const HttpCall call(HttpRequest{.url = BuildSettings::Current().ipEchoUrl});
    co_await call.Finished();
    if (call.Response().IsOk())
        address = Trim(call.Response().body);
}

Task GetTimeWeather::AskWeatherService(std::string path, std::string query, std::string failure,
                                       std::optional<Json>& answer) {
    // The encoded form is kept because it is what the URL contains, and so what WithoutKey has to
    // look for in an error text.
    const std::string key = PercentEncode(BuildSettings::Current().weatherApiKey);
    const HttpCall call(
        HttpRequest{.url = Format("{0}{1}?key={2}&{3}", BuildSettings::Current().weatherHost, path, key, query)});
    co_await call.Finished();
    if (!call.Response().IsOk()) {
        Log::Error("{0}{1}", failure, WithoutKey(call.Response().error, key));
        co_return;
    }
    try {
        answer = Json::Parse(call.Response().body);
    } catch (const JsonError&) {
        answer.emplace(); // counts as an answer without results
    }
}

} // namespace Tools
