#pragma once

#include "core/tools/GetTimeWeather.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

/// The weather widget by itself, for `--panel`. No screen of the game leads here.
class WeatherPanel final : public Panel<PanelDataBase> {
public:
    static constexpr std::string_view Name = "WeatherPanel";

private:
    GetTimeWeather& weather = Bind("weather");
};

} // namespace UI
