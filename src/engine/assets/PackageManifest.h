#pragma once

#include "engine/data/Json.h"

inline namespace Engine {

struct PackageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// In hexadecimal.
std::string Sha256(std::string_view bytes);
std::string ToHex(std::string_view bytes);

struct PackageFile {
    std::string path; ///< inside the package
    std::int64_t size = 0;
    std::string sha256;

    JSON_FIELDS(path, size, sha256)

    [[nodiscard]] bool Matches(std::string_view bytes) const;
    /// Named after its content, so that versions share it and no proxy can serve a stale one.
    [[nodiscard]] std::string HostedName() const { return sha256 + ".bin"; }
};

/// What one version of a package holds. On the host it is a line with an Ed25519 signature in hexadecimal, followed by
/// the JSON that was signed.
struct PackageManifest {
    std::string package;
    std::string version;
    std::vector<PackageFile> files;

    JSON_FIELDS(package, version, files)

    /// Throws `PackageError` unless the key's owner signed it, and its version and paths are safe as file names.
    static PackageManifest Open(std::string_view signedText, std::string_view publicKey);

    static bool IsVersion(std::string_view text);
    /// The file on the host that holds the newest version's name.
    static std::string VersionFileName(std::string_view package) { return Format("{0}.version", package); }
    static std::string FileName(std::string_view package, std::string_view version) {
        return Format("{0}_{1}.manifest", package, version);
    }
};

} // namespace Engine
