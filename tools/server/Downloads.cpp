/*
 * Hosts what a client downloads: the files of the signed asset package, an APK and two small HTML
 * pages. The package and the APK each sit in a shared future that the request handlers capture, so
 * each is built at most once and then answered from memory. If a build throws, the future keeps
 * the exception and throws it again at each later request.
 */
#include "Downloads.h"

#include "engine/data/Files.h"
#include "net/HttpsServer.h"
#include "pack/Packer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <future>

namespace Server {
namespace {

namespace fs = std::filesystem;

constexpr const char* Binary = "application/octet-stream";

/// A zip with an empty manifest, which is all that a signature check needs. It is signed with the server's TLS key.
std::string MakeApk(const Keys& keys) {
    // The folder is deleted on return, with the key written into it, so the finished APK is
    // returned as bytes and not as a path.
    const QTemporaryDir scratch;
    const fs::path folder = scratch.path().toStdString();
    const auto manifest = folder / "AndroidManifest.xml", key = folder / "key.pk8", apk = folder / "ombrel.apk";
    // The chain stops at the first failure, since each step needs the files of the one before.
    const bool isMade = scratch.isValid() && WriteFile(manifest, "<manifest/>\n") &&
                        WriteFile(key, TlsKeyAsPkcs8(keys)) &&
                        QProcess::execute("python3", {"-m", "zipfile", "-c", apk.c_str(), manifest.c_str()}) == 0 &&
                        QProcess::execute("apksigner", {"sign", "--min-sdk-version", "24", "--key", key.c_str(),
                                                        "--cert", keys.certificateFile.c_str(), apk.c_str()}) == 0;
    if (!isMade)
        throw std::runtime_error("cannot make the APK");
    return ReadFile(apk).value();
}

void ServePage(HttpsServer& https, const std::string& path, std::string_view title, std::string_view body) {
    // Title and body go in as they are, which lets the body carry markup.
    const std::string page = Format(R"(<!doctype html>
<html lang="zh-CN"><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title>
<body style="margin:20vh 1em;text-align:center;font:20px 'LXGW WenKai',serif;color:#FFF6DF;background:#14343F">
<h1 style="color:#FBE3A0">{0}</h1>{1}</body></html>
)",
                                    title, body);
    https.Host(path, "text/html; charset=utf-8", [page](const std::string&) { return std::string(page); });
}

} // namespace

void ServeDownloads(HttpsServer& https, const Keys& keys, const fs::path& packageFolder, bool packAhead) {
    // The signing key is loaded at this call even when packing is deferred, so an unreadable key
    // file fails at startup and not at the first request.
    const auto package = std::async(packAhead ? std::launch::async : std::launch::deferred, Pack::BuildPackage,
                                    packageFolder, Pack::SigningKey::Load(keys.signingKeyFile))
                             .share();
    // `get` on a shared future returns a reference to the one stored map, so both iterators belong
    // together. A name that is not in the package yields no value.
    https.Host("/(reverse|quessel)/talmor/(Android|Ios)/[^/]+", Binary, [package](const std::string& name) {
        const auto found = package.get().find(name);
        return found == package.get().end() ? std::nullopt : std::optional(found->second);
    });

    const auto apk = std::async(std::launch::deferred, MakeApk, keys).share();
    https.Host("/download/ombrel.apk", Binary, [apk](const std::string&) { return apk.get(); });

    ServePage(
        https, "/", "踏入仙途",
        R"(<p>云海初分，仙门已开。</p><p><a style="color:#BFE8DC" href="/download/ombrel.apk">下载安卓版</a></p>)");
    ServePage(https, "/advert", "试玩任务", "<p>这里是本地服务器的广告页，关闭即可返回游戏。</p>");
}

} // namespace Server
