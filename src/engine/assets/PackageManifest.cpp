/*
 * Turns the text of a signed manifest into a checked `PackageManifest`, and checks the bytes of
 * files against its entries. `Open` verifies the signature over the raw body before any of it is
 * parsed, then looks at the version and at each file's path and size. The first failure throws a
 * `PackageError`, so no partly checked manifest is returned.
 */
#include "engine/assets/PackageManifest.h"

#include "engine/assets/ResourceLoader.h"

#include <sodium.h>

#include <algorithm>
#include <array>

inline namespace Engine {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

template <std::size_t Size>
std::array<unsigned char, Size> FromHex(std::string_view hex, std::string_view what) {
    std::array<unsigned char, Size> bytes{};
    // The length is compared first because the decoder also accepts shorter input, which would
    // leave zeros at the end. A key of 32 bytes needs exactly 64 digits.
    if (hex.size() != 2 * Size || sodium_hex2bin(bytes.data(), Size, hex.data(), hex.size(), nullptr, nullptr, nullptr))
        throw PackageError(Format("{0} is not {1} bytes in hexadecimal", what, Size));
    return bytes;
}

} // namespace

std::string ToHex(std::string_view bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The encoder also writes a closing zero, which lands on the string's own terminator; hence
    // the capacity of one more than its size.
    sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(bytes), bytes.size());
    return hex;
}

std::string Sha256(std::string_view bytes) {
    std::string hash(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(hash.data()), Bytes(bytes), bytes.size());
    return ToHex(hash);
}

bool PackageFile::Matches(std::string_view bytes) const {
    // The cheap size check spares hashing bytes of the wrong length. `ToHex` writes lowercase, so
    // a hash listed in uppercase does not match.
    return std::ssize(bytes) == size && Sha256(bytes) == sha256;
}

bool PackageManifest::IsVersion(std::string_view text) {
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '-'; };
    return !text.empty() && text.size() <= 64 && text.front() != '.' && std::ranges::all_of(text, isAllowed);
}

PackageManifest PackageManifest::Open(std::string_view signedText, std::string_view publicKey) {
    const auto key = FromHex<crypto_sign_PUBLICKEYBYTES>(publicKey, "The package's public key");
    const std::string_view firstLine = signedText.substr(0, signedText.find('\n'));
    const auto signature = FromHex<crypto_sign_BYTES>(firstLine, "The manifest's signature");
    // Without a line break the first line is the whole text, and one past it would make `substr`
    // throw; the minimum gives an empty body instead.
    const std::string_view body = signedText.substr(std::min(firstLine.size() + 1, signedText.size()));
    // A repeated `sodium_init` returns 1, so only a negative result is a failure.
    if (sodium_init() < 0 || crypto_sign_verify_detached(signature.data(), Bytes(body), body.size(), key.data()) != 0)
        throw PackageError("The manifest's signature is wrong");

    PackageManifest manifest;
    try {
        manifest.ReadFrom(Json::Parse(body));
    } catch (const JsonError& error) {
        throw PackageError(Format("The manifest is malformed: {0}", error.what()));
    }
    if (!IsVersion(manifest.version))
        throw PackageError("The manifest has no usable version");
    constexpr std::int64_t LargestFile = 256 << 20;
    for (const PackageFile& file : manifest.files) {
        if (!IsContainedPath(file.path) || file.size < 0 || file.size > LargestFile)
            throw PackageError(Format("The manifest lists an unusable file: {0}", file.path));
    }
    return manifest;
}

} // namespace Engine
