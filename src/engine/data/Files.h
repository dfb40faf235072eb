#pragma once

#include <filesystem>
#include <optional>
#include <string>

inline namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folder if need be, and replaces the file whole or not at all.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Engine
