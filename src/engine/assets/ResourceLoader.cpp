/*
 * Resolves asset names, prefixed keys and picture paths to files on disk. Built-in assets are
 * indexed once from the share folder, and the installed loaders and creators sit beside that index
 * in one shared `Sources`. `Find` falls back from the index to the loader of the kind, while
 * `Load` picks its source by the key's prefix. Pictures are not indexed but looked up on disk at
 * each call.
 */
#include "engine/assets/ResourceLoader.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"

#include <algorithm>

namespace fs = std::filesystem;

inline namespace Engine {

// Judges the text alone, without touching the disk. A step of ".." is refused wherever it stands,
// so "a/../b" fails, while "a..b" is an ordinary name and passes. The explicit length of 2 keeps
// the zero character in the set of refused characters.
bool IsContainedPath(std::string_view path) {
    const fs::path parsed(path);
    return !path.empty() && parsed.is_relative() && path.find_first_of(std::string_view("\\\0", 2)) == path.npos &&
           std::ranges::none_of(parsed, [](const fs::path& step) { return step == ".."; });
}

AssetFolder::AssetFolder(const fs::path& root) {
    const auto index = [&](const char* folder, const auto& add) {
        std::error_code absent;
        // With an error code, a folder that is missing gives an empty range instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            add(entry.path());
    };
    index("templates", [&](const fs::path& file) {
        if (file.extension() == ".qml")
            _files[{AssetKind::Template, file.stem()}] = file;
    });
    // Clips may have any extension. Entries with the same stem share a key, and the one visited
    // last stays.
    index("sounds", [&](const fs::path& file) { _files[{AssetKind::Clip, file.stem()}] = file; });
    // Here the name is the folder's: "skeletons/hero/skeleton.json" is found as "hero".
    index("skeletons", [&](const fs::path& file) {
        if (file.filename() == "skeleton.json")
            _files[{AssetKind::Skeleton, file.parent_path().filename()}] = file;
    });
}

std::optional<fs::path> AssetFolder::Find(AssetKind kind, const std::string& name) const {
    const auto found = _files.find({kind, name});
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

namespace ResourceLoader {
namespace {

struct Sources {
    // Must stay above `builtIn`, which is initialised from it.
    fs::path builtInRoot = ShareFolder() / "builtin";
    AssetFolder builtIn{builtInRoot};
    std::map<AssetKind, Loader> loaders;
    std::vector<std::unique_ptr<ResourceCreator>> creators;
};

} // namespace

fs::path ShareFolder() {
    // A program at "/opt/game/bin/run" gets "/opt/game/share/ombrel", whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ombrel";
}

void Install(AssetKind kind, Loader loader) {
    Shared<Sources>().loaders[kind] = std::move(loader);
}

std::optional<fs::path> Find(AssetKind kind, const std::string& name) {
    Sources& sources = Shared<Sources>();
    auto file = sources.builtIn.Find(kind, name);
    // A built-in file wins over the loader. The lookup adds an empty loader for a kind that has
    // none, and the test for emptiness keeps it from being called.
    if (const Loader& loader = sources.loaders[kind]; !file && loader)
        file = loader(name);
    if (!file)
        Log::Error("Missing asset: {0}", name);
    return file;
}

void AddCreator(std::unique_ptr<ResourceCreator> creator) {
    Shared<Sources>().creators.push_back(std::move(creator));
}

std::optional<fs::path> Load(AssetKind kind, std::string_view key) {
    const Sources& sources = Shared<Sources>();
    if (constexpr std::string_view prefix = "resources://"; key.starts_with(prefix))
        return sources.builtIn.Find(kind, std::string(key.substr(prefix.size())));
    // Creators are asked in the order in which they were added, and the first match decides, even
    // if it then finds nothing.
    const auto creator = std::ranges::find_if(sources.creators, [key](const auto& each) { return each->Match(key); });
    return creator == sources.creators.end() ? std::nullopt : (*creator)->Load(kind, key);
}

static std::optional<fs::path> PictureFile(const std::string& path) {
    if (IsContainedPath(path)) {
        // With both files present the PNG is taken. The error code turns a path that cannot be
        // examined into a plain miss.
        for (const char* extension : {".png", ".jpg"}) {
            std::error_code unusable;
            if (fs::path file = Shared<Sources>().builtInRoot / (path + extension); is_regular_file(file, unusable))
                return file;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> FindPicture(const std::string& path) {
    auto file = PictureFile(path);
    if (!file)
        Log::Error("Missing picture: {0}", path);
    return file;
}

bool HasPicture(const std::string& path) {
    return PictureFile(path).has_value();
}

} // namespace ResourceLoader
} // namespace Engine
