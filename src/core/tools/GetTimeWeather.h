#pragma once

#include "engine/data/Json.h"
#include "engine/device/Location.h"
#include "engine/scene/Views.h"

inline namespace Tools {

/// Shows the weather where the player is, once. A failure is only logged, and leaves the template's texts.
class GetTimeWeather final : public Behaviour {
private:
    void OnStart() override;
    void OnDestroy() override;

    Task ShowLocalWeather();
    void ShowWeather(const Json& now);

    /// Each of these leaves its result as it is when it fails.
    static Task GetGpsLocation(Coordinates& position);
    static Task GetIpLocation(std::string& address);
    static Task AskWeatherService(std::string path, std::string query, std::string failure,
                                  std::optional<Json>& answer);

    Text textCity = Bind("textCity");
    Text textWeather = Bind("textWeather");
    Text textTemperature = Bind("textTemperature");
    Image imgWeather = Bind("imgWeather");
};

} // namespace Tools
