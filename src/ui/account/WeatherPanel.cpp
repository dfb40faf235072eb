#include "ui/account/WeatherPanel.h"

inline namespace UI {

REGISTER_PANEL(WeatherPanel);

} // namespace UI
