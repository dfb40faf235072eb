#pragma once

#include "engine/assets/PackageManifest.h"

#include <array>
#include <filesystem>
#include <map>

namespace Pack {

inline constexpr const char* PackageName = "DefaultPackage";

/// An Ed25519 secret key. Its file holds libsodium's 64 bytes.
class SigningKey {
public:
    static SigningKey Generate();
    /// Both throw `PackageError`. A new file is readable by its owner only, and never replaces one that is there.
    static SigningKey Load(const std::filesystem::path& file);
    void SaveNew(const std::filesystem::path& file) const;

    /// In hexadecimal, as the client's `assetPublicKey`.
    [[nodiscard]] std::string PublicKey() const;
    [[nodiscard]] std::string Sign(const PackageManifest& manifest) const;

private:
    SigningKey();

    std::array<unsigned char, 64> _secret{};
};

/// What an asset host serves, by file name.
using HostedFiles = std::map<std::string, std::string>;

/// Packs every file in the folder. The version is made from their paths and contents.
HostedFiles BuildPackage(const std::filesystem::path& folder, const SigningKey& key);

} // namespace Pack
