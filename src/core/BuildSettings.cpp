/*
 * Builds the settings the game runs with. `Load` starts from the compiled-in JSON, lays the keys
 * of an optional file over it and checks the merged result, turning a failure into one message
 * that names the file. The shared instance behind `Current` is a separate object, which startup
 * fills with the loaded settings.
 */
#include "core/BuildSettings.h"

#include "core/BuildDefaults.h"
#include "engine/app/Shared.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"

inline namespace Manage {
namespace {

// Throws at the first rule that is broken, so one run reports one problem. It looks at the merged
// settings, defaults included.
void Check(const BuildSettings& settings) {
    for (const auto& address : {settings.apiBase, settings.assetHost, settings.downloadPage, settings.chatHost,
                                settings.ipEchoUrl, settings.weatherHost}) {
        if (!IsWebAddress(address))
            throw JsonError(Format("\"{0}\" is not an http or https address", address));
    }
    // The login token travels in every request's header.
    if (!settings.apiBase.starts_with("https://"))
        throw JsonError("apiBase is not an https address");
    // Both ends count as valid: 0 and 3 pass, -1 and 4 are refused.
    if (settings.playMode < 0 || settings.playMode > 3)
        throw JsonError("playMode is not 0, 1, 2 or 3");
    if (!settings.pushUrl.starts_with("ws://") && !settings.pushUrl.starts_with("wss://"))
        throw JsonError("pushUrl is not a ws or wss address");
    // The file is optional, but once named it must be readable. Its content is not examined here.
    if (!settings.caFile.empty() && !ReadFile(settings.caFile))
        throw JsonError("caFile cannot be read");
}

} // namespace

BuildSettings BuildSettings::Load(const std::string& file) {
    const Json defaults = Json::Parse(DefaultSettingsJson);
    auto settings = defaults.As<BuildSettings>();
    // Without a file the defaults are returned as they are, and `Check` does not run.
    if (file.empty())
        return settings;
    try {
        const auto text = ReadFile(file);
        if (!text)
            throw JsonError("it cannot be read");
        const Json given = Json::Parse(*text);
        for (const std::string& key : given.Keys()) {
            // The defaults double as the schema: a given key must hold the same kind of JSON
            // value. Where the default is a number, "1" in quotes is refused as the wrong type. A
            // new setting therefore needs a default before a file can set it.
            if (given[key].GetKind() != defaults[key].GetKind())
                throw JsonError(Format("{0} is {1}", key, defaults[key].IsNull() ? "no setting" : "of the wrong type"));
        }
        // Keys that the file leaves out keep their defaults.
        settings.ReadFrom(given);
        Check(settings);
    } catch (const JsonError& error) {
        // The checks above and the parser report through `JsonError`, so this one place adds the
        // file name.
        throw std::runtime_error(Format("bad settings file {0}: {1}", file, error.what()));
    }
    return settings;
}

// The reference is writable, which is how `PrepareGame` puts the loaded settings in place.
BuildSettings& BuildSettings::Current() {
    return Shared<BuildSettings>();
}

std::string BuildSettings::ApplicationVersion() {
    return BuildVersion;
}

} // namespace Manage
