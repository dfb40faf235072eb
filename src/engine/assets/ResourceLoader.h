#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

inline namespace Engine {

enum class AssetKind { Template, Clip, Skeleton };

/// True for a relative path that stays inside the folder it is joined to.
bool IsContainedPath(std::string_view path);

/// A folder with `templates/`, `sounds/` and `skeletons/`. An asset's name is its file's stem, in whichever subfolder.
class AssetFolder {
public:
    AssetFolder() = default;
    explicit AssetFolder(const std::filesystem::path& root);

    [[nodiscard]] std::optional<std::filesystem::path> Find(AssetKind kind, const std::string& name) const;

private:
    std::map<std::pair<AssetKind, std::string>, std::filesystem::path> _files;
};

/// Loads the keys of one prefix.
class ResourceCreator {
public:
    virtual ~ResourceCreator() = default;

    [[nodiscard]] virtual bool Match(std::string_view key) const = 0;
    virtual std::optional<std::filesystem::path> Load(AssetKind kind, std::string_view key) = 0;
};

/// Finds the file of an asset. One that is missing is logged as an error.
namespace ResourceLoader {

using Loader = std::function<std::optional<std::filesystem::path>(const std::string& name)>;

/// The folder beside the program that holds `builtin/`.
std::filesystem::path ShareFolder();

/// Sets where assets of this kind come from, apart from the few that are built in for the boot screen.
void Install(AssetKind kind, Loader loader);
std::optional<std::filesystem::path> Find(AssetKind kind, const std::string& name);

void AddCreator(std::unique_ptr<ResourceCreator> creator);
/// By a key with its prefix: "resources://" for a built-in asset, or one that a creator knows.
std::optional<std::filesystem::path> Load(AssetKind kind, std::string_view key);

/// A built-in picture by its path without extension. The path may come from a server.
std::optional<std::filesystem::path> FindPicture(const std::string& path);
/// Logs nothing.
bool HasPicture(const std::string& path);

} // namespace ResourceLoader
} // namespace Engine
