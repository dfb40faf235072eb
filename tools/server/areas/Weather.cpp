/*
 * Answers the client's weather and address queries with fixed values. A search yields the ID of
 * one city, and the weather query has to bring that ID back to get a result.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr std::string_view CityId = "HZ01";

// Both queries answer through here, even with no results, so a missing key gives 403 whatever else
// was asked. The key is only tested for being present.
Reply Results(const Request& request, const std::vector<Json>& results) {
    if (request.Field("key").empty())
        return {.status = 403, .body = Json{{"status", "The API key is missing."}}.Dump()};
    return {.body = Json{{"results", results}}.Dump()};
}

/// Every place is in the one city.
Reply SearchCity(const Request& request) {
    if (request.Field("q").empty())
        return Results(request, {});
    return Results(request, {Json{{"id", CityId}, {"name", "杭州"}}});
}

Reply CurrentWeather(const Request& request) {
    // An unknown place gets an empty list with the ordinary status, not an error.
    if (request.Field("location") != CityId)
        return Results(request, {});
    return Results(request, {Json{{"now", Json{{"text", "多云"}, {"code", "4"}, {"temperature", "23"}}}}});
}

/// An address that is set aside for examples.
Reply EchoAddress(const Request&) {
    return {.contentType = "text/plain", .body = "203.0.113.7\n"};
}

} // namespace

void ServeWeather(Router& router) {
    router.RouteRaw("GET", "/ip", EchoAddress);
    router.RouteRaw("GET", "/v3/location/search.json", SearchCity);
    router.RouteRaw("GET", "/v3/weather/now.json", CurrentWeather);
}

} // namespace Server
