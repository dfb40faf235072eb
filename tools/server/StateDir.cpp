/*
 * Keeps the server's TLS key, certificate and package signing key in a state folder, making those
 * that are absent. `LoadKeys` then reads the files back to derive the public key and the
 * certificate digest, so a first run and a later one go through the same path. OpenSSL output is
 * collected in memory first, and failed steps become exceptions through `Check`.
 */
#include "StateDir.h"

#include "pack/Packer.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sodium.h>
#include <unistd.h>

#include <memory>

namespace Server {
namespace {

namespace fs = std::filesystem;

// The deleter is a stateless type built around `Free`, whose result it drops: `BIO_free`, for one,
// returns an int.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void Check(bool succeeded, const std::string& action) {
    if (!succeeded)
        throw std::runtime_error("cannot " + action);
}

// `encode` writes to the BIO it is given and must return 1 for success.
std::string Encoded(auto encode) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Check(memory && encode(memory.get()) == 1, "encode a key or certificate");
    char* text = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied out before the BIO is
    // freed. The size is needed because DER may contain zero bytes.
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    return {text, size};
}

void WritePem(const fs::path& file, auto encode) {
    WritePrivateFile(file, Encoded(encode));
}

/// Null when the file cannot be read.
template <class T>
T* ReadPem(const fs::path& file, T* (*decode)(BIO*, T**, pem_password_cb*, void*)) {
    const Owned<BIO, BIO_free> in(BIO_new_file(file.c_str(), "r"));
    return in ? decode(in.get(), nullptr, nullptr, nullptr) : nullptr;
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
    // The serial number is a 32-bit random value plus one in 64-bit arithmetic, so it runs from 1
    // to 2^32 and is never zero. Validity starts a day back, which tolerates a clock that is
    // behind. Signing comes last because the signature covers all the fields set before it.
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

} // namespace

Keys LoadKeys(const fs::path& stateDir) {
    // This must precede any use of libsodium's random numbers. It returns 1 when the library is
    // already started, so only a negative result is a failure.
    Check(sodium_init() >= 0, "start libsodium");
    fs::create_directories(stateDir);
    // `canonical` needs an existing folder, hence the creation first. The absolute paths stay
    // valid if the working directory changes.
    const fs::path dir = fs::canonical(stateDir);
    Keys keys{dir / "certificate.pem", dir / "tls.key", dir / "signing.key"};
    // The certificate contains the public half of the TLS key, so if either file is absent both
    // are made anew as a pair.
    if (!fs::exists(keys.certificateFile) || !fs::exists(keys.tlsKeyFile))
        MakeCertificate(keys);
    if (!fs::exists(keys.signingKeyFile))
        Pack::SigningKey::Generate().SaveNew(keys.signingKeyFile);
    keys.assetPublicKey = Pack::SigningKey::Load(keys.signingKeyFile).PublicKey();
    const Owned<X509, X509_free> certificate(ReadPem(keys.certificateFile, PEM_read_bio_X509));
    // The digest covers the DER bytes, not the PEM text in the file.
    keys.certificateDigest = Sha256(Encoded([&](BIO* out) { return i2d_X509_bio(out, certificate.get()); }));
    return keys;
}

std::string TlsKeyAsPkcs8(const Keys& keys) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(ReadPem(keys.tlsKeyFile, PEM_read_bio_PrivateKey));
    return Encoded([&](BIO* out) { return i2d_PKCS8PrivateKeyInfo_bio(out, key.get()); });
}

void WritePrivateFile(const fs::path& file, std::string_view bytes) {
    // The draft lies beside the target, so the rename stays on one file system and replaces the
    // file in one step. `mkstemp` fills in the X's in place and opens the file for its owner only.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    Check(descriptor >= 0, "create " + file.string());
    const bool whole = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
    // `close` stands first so that the descriptor is released even after a short write, which
    // counts as a failure.
    Check(close(descriptor) == 0 && whole, "write " + file.string());
    fs::rename(draft, file);
}

std::string RandomToken() {
    // 16 bytes are 128 random bits, or 32 hexadecimal digits.
    std::string bytes(16, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

} // namespace Server
