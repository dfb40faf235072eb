/*
 * Passes reads and writes of integers and strings on to `StoredSettings`, holding no state of its
 * own. It is registered in the container, so code reaches it through `GetUtility<Storage>()`.
 */
#pragma once

#include "engine/app/AppContainer.h"
#include "engine/data/StoredSettings.h"

inline namespace Manage {

/// The models' way to the stored settings.
class Storage final : public UtilityBase {
public:
    // Other types have to be turned into an integer or a string first.
    void SaveInt(const std::string& key, int value) { StoredSettings::SetInt(key, value); }
    void SaveString(const std::string& key, const std::string& value) { StoredSettings::SetString(key, value); }

    // The caller supplies the default on each read, so readers of one key should agree on it.
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue) const {
        return StoredSettings::GetInt(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) const {
        return StoredSettings::GetString(key, defaultValue);
    }
};

} // namespace Manage
