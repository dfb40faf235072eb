#pragma once

#include "engine/assets/PackageManifest.h"

#include <filesystem>

inline namespace Engine {

/// A package's files on disk: a folder for each version, the signed manifests, and the name of the current version.
/// Nothing in it is trusted, so it needs no care against a kill: what is half written fails its check.
class PackageCache {
public:
    explicit PackageCache(std::filesystem::path root) : _root(std::move(root)) {}

    [[nodiscard]] std::filesystem::path FolderOf(const std::string& version) const;
    [[nodiscard]] std::filesystem::path ManifestFile(const std::string& version) const;
    /// The last version that was whole.
    [[nodiscard]] std::optional<std::string> CurrentVersion() const;

    /// Returns the files that the version's folder lacks or holds damaged. Whatever else lies there is deleted, since
    /// a template would import a stray sibling.
    [[nodiscard]] std::vector<PackageFile> Audit(const PackageManifest& manifest) const;
    /// The folders of all versions.
    [[nodiscard]] std::vector<std::filesystem::path> Folders() const;
    /// False unless that folder holds the very same file, and it could be copied.
    [[nodiscard]] bool CopyFrom(const std::filesystem::path& folder, const std::string& version,
                                const PackageFile& file) const;
    [[nodiscard]] bool Store(const std::string& version, const PackageFile& file, std::string_view bytes) const;

    /// Also deletes every other version. Throws `PackageError`.
    void MakeCurrent(const std::string& version) const;

private:
    std::filesystem::path _root;
};

} // namespace Engine
