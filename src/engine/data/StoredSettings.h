#pragma once

#include <string>

inline namespace Engine {

/// Small values that survive a restart. Each is on disk by the time its setter returns.
namespace StoredSettings {

void Open(const std::string& file);

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
int GetInt(const std::string& key, int defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");

} // namespace StoredSettings
} // namespace Engine
