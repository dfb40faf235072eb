#pragma once

#include <filesystem>
#include <string>

namespace Server {

struct Keys {
    std::filesystem::path certificateFile;
    std::filesystem::path tlsKeyFile;
    /// The Ed25519 secret key that signs asset packages, as libsodium's 64 bytes.
    std::filesystem::path signingKeyFile;
    /// Its public half, in hexadecimal.
    std::string assetPublicKey;
    /// SHA-256, in hexadecimal.
    std::string certificateDigest;
};

/// The keys in the state folder, which are made on first use.
Keys LoadKeys(const std::filesystem::path& stateDir);
/// In DER, the form that `apksigner` reads.
std::string TlsKeyAsPkcs8(const Keys& keys);

/// Readable by its owner only, and never seen half written.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Unguessable whatever the seed.
std::string RandomToken();

} // namespace Server
