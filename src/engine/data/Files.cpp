#include "engine/data/Files.h"

#include <QFile>
#include <QSaveFile>

inline namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    QFile in(file);
    return !file.empty() && in.open(QFile::ReadOnly) ? std::optional(in.readAll().toStdString()) : std::nullopt;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code shownByOpen;
    create_directories(file.parent_path(), shownByOpen);
    QSaveFile out(QString::fromStdString(file));
    return out.open(QFile::WriteOnly) && out.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
           out.commit();
}

} // namespace Engine
