#include "StateDir.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <memory>
#include <span>

namespace Server {
namespace {

namespace fs = std::filesystem;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void Check(bool succeeded, const std::string& action) {
    if (!succeeded)
        throw std::runtime_error("cannot " + action);
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

void WritePem(const fs::path& file, auto encode) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Check(memory && encode(memory.get()) == 1, "encode " + file.string());
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    WritePrivateFile(file, {text, size});
}

/// Self-signed, so the client's extra authority is the certificate itself.
void MakeCertificate(const Keys& keys) {
    constexpr long day = 24L * 60 * 60;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> owned(X509_new());
    const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"));
    Check(key && owned && hosts, "make a TLS key");

    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Ombrel local server");
    Check(X509_set_version(certificate, X509_VERSION_3) &&
              ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), randombytes_random() + 1ULL) &&
              X509_gmtime_adj(X509_getm_notBefore(certificate), -day) &&
              X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * day) &&
              X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
              X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
              X509_add_ext(certificate, hosts.get(), -1) && X509_sign(certificate, key.get(), EVP_sha256()),
          "make a certificate");

    WritePem(keys.tlsKeyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(keys.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

/// Returns the public key.
std::string LoadSigningKey(const fs::path& file) {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
    auto* secretBytes = reinterpret_cast<char*>(secretKey.data());
    if (fs::exists(file)) {
        Check(std::ifstream(file, std::ios::binary).read(secretBytes, secretKey.size()).good(),
              "read " + file.string());
        crypto_sign_ed25519_sk_to_pk(publicKey.data(), secretKey.data());
    } else {
        crypto_sign_keypair(publicKey.data(), secretKey.data());
        WritePrivateFile(file, {secretBytes, secretKey.size()});
    }
    return Hex(publicKey);
}

} // namespace

Keys LoadKeys(const fs::path& stateDir) {
    Check(sodium_init() >= 0, "start libsodium");
    fs::create_directories(stateDir);
    const fs::path dir = fs::canonical(stateDir);
    Keys keys{dir / "certificate.pem", dir / "tls.key", dir / "signing.key"};
    if (!fs::exists(keys.certificateFile) || !fs::exists(keys.tlsKeyFile))
        MakeCertificate(keys);
    keys.assetPublicKey = LoadSigningKey(keys.signingKeyFile);
    return keys;
}

void WritePrivateFile(const fs::path& file, std::string_view bytes) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    Check(descriptor >= 0, "create " + file.string());
    const bool whole = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
    Check(close(descriptor) == 0 && whole, "write " + file.string());
    fs::rename(draft, file);
}

std::string RandomToken() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

} // namespace Server
