/*
 * Turns a folder into the set of files to host for a package: the contents under their hosted
 * names, a signed manifest and a small file that names the version. BuildPackage reads and hashes
 * the files, derives the version from their description and has SigningKey sign the result.
 * Failures are thrown as PackageError.
 */
#include "pack/Packer.h"

#include "engine/data/Files.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace Pack {
namespace {

template <std::size_t Size>
std::string Hex(const std::array<unsigned char, Size>& bytes) {
    return ToHex({reinterpret_cast<const char*>(bytes.data()), Size});
}

// Feeds both the version and the signed text, so a change to the fields or their order changes
// both.
Json Describe(const std::vector<PackageFile>& files) {
    Json list = Json::Array();
    for (const PackageFile& file : files)
        list.Add({{"path", file.path}, {"size", file.size}, {"sha256", file.sha256}});
    return list;
}

} // namespace

SigningKey::SigningKey() {
    // A repeated call returns 1, which is fine; just a negative result is a failure.
    if (sodium_init() < 0)
        throw PackageError("cannot start libsodium");
}

SigningKey SigningKey::Generate() {
    SigningKey key;
    // Needed by the call but not kept, since PublicKey derives it from the secret again.
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    crypto_sign_keypair(publicKey.data(), key._secret.data());
    return key;
}

SigningKey SigningKey::Load(const fs::path& file) {
    SigningKey key;
    const auto bytes = ReadFile(file);
    // The size must match exactly, because the copy below goes into an array of fixed size.
    if (!bytes || bytes->size() != key._secret.size())
        throw PackageError(file.string() + " is no signing key");
    std::ranges::copy(*bytes, key._secret.begin());
    return key;
}

void SigningKey::SaveNew(const fs::path& file) const {
    // O_EXCL makes this fail if the file exists, so an older key is not overwritten; the mode lets
    // just the owner read and write.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool isWhole = descriptor >= 0 && write(descriptor, _secret.data(), _secret.size()) == std::ssize(_secret);
    // The order counts: close is skipped when nothing was opened, yet still runs after a short
    // write.
    if (descriptor < 0 || close(descriptor) != 0 || !isWhole)
        throw PackageError("cannot create " + file.string());
}

std::string SigningKey::PublicKey() const {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    crypto_sign_ed25519_sk_to_pk(publicKey.data(), _secret.data());
    return Hex(publicKey);
}

std::string SigningKey::Sign(const PackageManifest& manifest) const {
    const std::string body =
        Json{{"package", manifest.package}, {"version", manifest.version}, {"files", Describe(manifest.files)}}.Dump();
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                         _secret.data());
    // The signature covers exactly the bytes after the newline, so a reader must verify them as
    // they stand, before parsing.
    return Hex(signature) + '\n' + body;
}

HostedFiles BuildPackage(const fs::path& folder, const SigningKey& key) {
    HostedFiles hosted;
    PackageManifest manifest{.package = PackageName};
    // The set sorts the paths; a directory is listed in no fixed order, and the version below
    // depends on it.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        if (is_directory(path))
            continue;
        auto bytes = ReadFile(path);
        if (!bytes)
            throw PackageError("cannot read " + path.string());
        manifest.files.push_back({path.lexically_relative(folder), std::ssize(*bytes), Sha256(*bytes)});
        // Comes after the size and hash were taken, as the move empties the bytes.
        hosted[manifest.files.back().HostedName()] = std::move(*bytes);
    }
    if (manifest.files.empty())
        throw PackageError("there are no files in " + folder.string());
    // Unchanged files give the same version again. It must be set before Sign, which includes it
    // in the signed text.
    manifest.version = Sha256(Describe(manifest.files).Dump()).substr(0, 16);
    hosted[PackageManifest::FileName(PackageName, manifest.version)] = key.Sign(manifest);
    hosted[PackageManifest::VersionFileName(PackageName)] = manifest.version;
    return hosted;
}

} // namespace Pack
