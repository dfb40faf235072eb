#include "engine/data/StoredSettings.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"

#include <QSettings>

inline namespace Engine {
namespace StoredSettings {
namespace {

std::unique_ptr<QSettings>& Store() {
    return Shared<std::unique_ptr<QSettings>>();
}

} // namespace

void Open(const std::string& file) {
    Store() = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void SetString(const std::string& key, const std::string& value) {
    Store()->setValue(QString::fromStdString(key), QString::fromStdString(value));
    Store()->sync();
    if (Store()->status() == QSettings::AccessError)
        Log::Error("The setting {0} could not be saved", key);
}

int GetInt(const std::string& key, int defaultValue) {
    return ParseInt(GetString(key)).value_or(defaultValue);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Store()->value(QString::fromStdString(key), QString::fromStdString(defaultValue)).toString().toStdString();
}

} // namespace StoredSettings
} // namespace Engine
