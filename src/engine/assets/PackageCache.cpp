/*
 * Stores package files by version and decides by size and `Matches` whether a file on disk is
 * usable. `Audit` clears a version's folder of strays and lists what is missing, `CopyFrom` and
 * `Store` fill the gaps, and `MakeCurrent` comes last, since it removes the versions that could
 * still be copied from. File errors are mostly ignored where they occur, because the next check or
 * write shows them.
 */
#include "engine/assets/PackageCache.h"

#include "engine/data/Files.h"

#include <fstream>
#include <set>
#include <utility>

namespace fs = std::filesystem;

inline namespace Engine {
namespace {

template <class Iterator = fs::directory_iterator>
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    std::error_code absent;
    // The entries are gathered first, so callers may delete while they loop. A folder that cannot
    // be opened gives an empty list.
    return {Iterator(folder, absent), Iterator()};
}

void Delete(const fs::path& path) {
    std::error_code shownByTheNextCheck;
    remove_all(path, shownByTheNextCheck);
}

std::optional<std::string> ReadIfIntact(const fs::path& folder, const PackageFile& file) {
    std::error_code absent;
    // The size is compared first, which spares reading a file that cannot match. On failure
    // `file_size` gives the largest unsigned value, and `cmp_not_equal` keeps a negative size from
    // being equal to it.
    if (std::cmp_not_equal(file_size(folder / file.path, absent), file.size))
        return std::nullopt;
    auto bytes = ReadFile(folder / file.path);
    return bytes && file.Matches(*bytes) ? std::move(bytes) : std::nullopt;
}

} // namespace

fs::path PackageCache::FolderOf(const std::string& version) const {
    return _root / "versions" / version;
}

fs::path PackageCache::ManifestFile(const std::string& version) const {
    return _root / "manifests" / version;
}

std::optional<std::string> PackageCache::CurrentVersion() const {
    return ReadFile(_root / "current");
}

std::vector<PackageFile> PackageCache::Audit(const PackageManifest& manifest) const {
    const fs::path folder = FolderOf(manifest.version);
    std::set<std::string> listed;
    for (const PackageFile& file : manifest.files)
        listed.insert(folder / file.path);
    for (const auto& entry : EntriesOf<fs::recursive_directory_iterator>(folder)) {
        // A link goes even if its name is listed, since its content lies elsewhere. Directories
        // stay, and a failed `remove` throws.
        if (entry.is_symlink() || (!entry.is_directory() && !listed.contains(entry.path())))
            remove(entry);
    }

    std::vector<PackageFile> missing;
    for (const PackageFile& file : manifest.files) {
        if (!ReadIfIntact(folder, file))
            missing.push_back(file);
    }
    return missing;
}

std::vector<fs::path> PackageCache::Folders() const {
    const auto entries = EntriesOf(_root / "versions");
    return {entries.begin(), entries.end()};
}

bool PackageCache::CopyFrom(const fs::path& folder, const std::string& version, const PackageFile& file) const {
    const auto bytes = ReadIfIntact(folder, file);
    return bytes && Store(version, file, *bytes);
}

// Not `WriteFile`, whose wait for the disk would be paid for each of hundreds of files.
bool PackageCache::Store(const std::string& version, const PackageFile& file, std::string_view bytes) const {
    const fs::path target = FolderOf(version) / file.path;
    // Otherwise the stream would write through a link to its target, or fail on a folder of that
    // name.
    Delete(target);
    std::error_code shownByTheWrite;
    create_directories(target.parent_path(), shownByTheWrite);
    // Flushed so that an error in writing the buffered bytes still counts in the result.
    return std::ofstream(target, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush().good();
}

void PackageCache::MakeCurrent(const std::string& version) const {
    // Recorded before the others are deleted: stopped in between, the cache still names a version
    // whose folder is there.
    if (CurrentVersion() != version && !WriteFile(_root / "current", version))
        throw PackageError(Format("Cannot write to {0}", _root.string()));
    for (const char* kind : {"versions", "manifests"}) {
        for (const auto& entry : EntriesOf(_root / kind)) {
            if (entry.path().filename() != version)
                Delete(entry);
        }
    }
}

} // namespace Engine
