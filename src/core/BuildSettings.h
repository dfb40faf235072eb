#pragma once

#include "engine/data/Json.h"

inline namespace Manage {

/// Where the outside services are, and how far to trust them. Every address has its scheme and port.
struct BuildSettings {
    std::string apiBase;
    std::string pushUrl;
    std::string assetHost;
    std::string downloadPage;
    std::string chatHost;
    std::string ipEchoUrl;
    std::string weatherHost;
    std::string chatAccessId;
    std::string weatherApiKey;
    std::string caFile;               ///< one more trusted authority
    std::string assetPublicKey;       ///< Ed25519, in hexadecimal
    std::string apkCertificateDigest; ///< SHA-256 of the certificate that signs the client, in hexadecimal
    int playMode = 0;
    bool simulateHost = false; ///< a desktop stand-in answers for the Android host

    JSON_FIELDS(apiBase, pushUrl, assetHost, downloadPage, chatHost, ipEchoUrl, weatherHost, chatAccessId,
                weatherApiKey, caFile, assetPublicKey, apkCertificateDigest, playMode, simulateHost)

    /// Those compiled in, with the keys of `file` in their place when one is given. Throws `std::runtime_error` with
    /// one line that says what is wrong.
    static BuildSettings Load(const std::string& file = "");

    /// Those that the game was started with.
    static BuildSettings& Current();
    static std::string ApplicationVersion();
};

} // namespace Manage
