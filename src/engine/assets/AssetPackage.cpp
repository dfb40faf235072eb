/*
 * Brings a package's files to disk, checks them and hands out paths to them. `Initialize` picks
 * the source and empties `_assets`; a hosted package then learns its version, gets the signed
 * manifest, and lets `CreateDownloader` work out which files are missing. The steps share
 * `_manifest`: while there is none, nothing counts as missing and `Activate` does nothing.
 * `Activate` points `_assets` at the version's folder, once no file is missing or the downloader
 * has them all.
 */
#include "engine/assets/AssetPackage.h"

#include "engine/app/Application.h"
#include "engine/app/Shared.h"
#include "engine/data/Files.h"

#include <algorithm>
#include <ctime>

namespace fs = std::filesystem;

inline namespace Engine {
namespace {

constexpr const char* ShippedVersion = "built-in";

} // namespace

AssetPackage::AssetPackage(std::string name)
    : _name(std::move(name)), _cache(Application::DataFolder() / "packages" / _name) {}

AssetPackage& AssetPackage::Get(const std::string& name) {
    // The name is both the key and the constructor's argument. A map does not move its entries, so
    // the reference stays good while other packages are added.
    return Shared<std::map<std::string, AssetPackage>>().try_emplace(name, name).first->second;
}

bool AssetPackage::IsHosted() const {
    return _parameters.playMode == PackagePlayMode::Host || _parameters.playMode == PackagePlayMode::Web;
}

void AssetPackage::Initialize(PackageParameters parameters) {
    _parameters = std::move(parameters);
    _isInitialized = false;
    _manifest.reset();
    _assets = {};
    if (IsHosted()) {
        if (_parameters.publicKey.empty())
            throw PackageError("There is no public key to check the package with");
        _isInitialized = true;
        return;
    }
    if (_parameters.playMode == PackagePlayMode::Offline) {
        // The cached manifest passes the same checks as a fetched one. `_assets` stays empty here,
        // until `CreateDownloader` has checked the files; without a usable manifest the shipped
        // folder is taken below.
        _manifest = CachedManifest(_cache.CurrentVersion().value_or(""));
        _isInitialized = _manifest.has_value();
        if (_isInitialized)
            return;
    }
    if (std::error_code absent; !is_directory(_parameters.shippedFolder, absent))
        throw PackageError(Format("There is no package in {0}", _parameters.shippedFolder.string()));
    _assets = AssetFolder(_parameters.shippedFolder);
    _isInitialized = true;
}

Task AssetPackage::RequestVersion(double timeout, std::string& version) {
    if (!_isInitialized)
        throw PackageError("The package has not been set up");
    if (!IsHosted()) {
        version = _manifest ? _manifest->version : ShippedVersion;
        co_return;
    }
    std::string body;
    // The time keeps proxies from answering with an old version.
    co_await Fetch(PackageManifest::VersionFileName(_name), Format("?{0}", std::time(nullptr)), timeout, body);
    // The version becomes part of file names and cache paths, so the answer is checked before it
    // is handed on.
    if (!PackageManifest::IsVersion(Trim(body)))
        throw PackageError("The asset host's answer is no version");
    version = Trim(body);
}

Task AssetPackage::UpdateManifest(std::string version, double timeout) {
    if (!IsHosted())
        co_return;
    _manifest = CachedManifest(version);
    if (_manifest)
        co_return;
    std::string signedText;
    co_await Fetch(PackageManifest::FileName(_name, version), "", timeout, signedText);
    // Opened before it is written, so text that fails the checks does not reach the cache.
    _manifest = OpenManifest(signedText, version);
    if (!WriteFile(_cache.ManifestFile(version), signedText))
        throw PackageError(Format("Cannot write {0}", _cache.ManifestFile(version).string()));
}

Task AssetPackage::Fetch(std::string fileName, std::string query, double timeout, std::string& body) const {
    std::string error;
    // An empty error means success. When both attempts fail, the error thrown is that of the
    // second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HttpCall call({.url = _parameters.remote->UrlFor(attempt, fileName) + query, .timeout = timeout});
        co_await call.Finished();
        body = call.Response().body;
        error = call.Response().error;
        if (error.empty())
            co_return;
    }
    throw PackageError(Format("Cannot fetch {0}: {1}", fileName, error));
}

PackageManifest AssetPackage::OpenManifest(std::string_view signedText, const std::string& version) const {
    PackageManifest manifest = PackageManifest::Open(signedText, _parameters.publicKey);
    // The signature alone would also fit an older manifest, or another package's signed with the
    // same key.
    if (manifest.package != _name || manifest.version != version)
        throw PackageError("The manifest is that of another package or version");
    return manifest;
}

std::optional<PackageManifest> AssetPackage::CachedManifest(const std::string& version) const {
    try {
        return OpenManifest(ReadFile(_cache.ManifestFile(version)).value_or(""), version);
    } catch (const PackageError&) {
        return std::nullopt;
    }
}

PackageDownloader AssetPackage::CreateDownloader(DownloadLimits limits) {
    std::vector<PackageFile> missing = _manifest ? GatherLocalFiles() : std::vector<PackageFile>();
    if (missing.empty())
        Activate();
    else if (!IsHosted())
        throw PackageError(Format("The package's file {0} is damaged", missing.front().path));
    // Both callbacks hold `this` and read `_manifest` when they are called, so the package must
    // outlive the downloader and keep its manifest while that runs.
    const auto store = [this](const PackageFile& file, std::string_view bytes) {
        return _cache.Store(_manifest->version, file, bytes);
    };
    return {{std::move(missing), _parameters.remote, store, [this] { Activate(); }}, limits};
}

std::vector<PackageFile> AssetPackage::GatherLocalFiles() const {
    std::vector<PackageFile> missing = _cache.Audit(*_manifest);
    // A file leaves the list once a copy succeeds: one that is unchanged since version 4 is copied
    // from that folder into version 5 and not downloaded. The built-in query only says where to
    // look, as `CopyFrom` checks the bytes itself.
    std::erase_if(missing, [this, versions = _cache.Folders()](const PackageFile& file) {
        const auto copyFrom = [&](const fs::path& folder) { return _cache.CopyFrom(folder, _manifest->version, file); };
        const bool isShipped = _parameters.builtIn && _parameters.builtIn->Query(_name, file.path, file.sha256);
        return (isShipped && copyFrom(_parameters.shippedFolder)) || std::ranges::any_of(versions, copyFrom);
    });
    return missing;
}

void AssetPackage::Activate() {
    if (!_manifest)
        return;
    // This deletes the other versions, so it must come after `GatherLocalFiles` has copied from
    // them. If it throws, `_assets` stays as it was.
    _cache.MakeCurrent(_manifest->version);
    _assets = AssetFolder(_cache.FolderOf(_manifest->version));
}

AssetHandle AssetPackage::LoadAsset(AssetKind kind, const std::string& location) {
    const auto file = _assets.Find(kind, location);
    if (!file)
        return nullptr;
    AssetHandle& handle = _loaded[*file];
    if (!handle)
        handle = std::make_shared<const fs::path>(*file);
    return handle;
}

void AssetPackage::UnloadUnusedAssets() {
    // A count of 1 is the map's own handle. With two handles given out the count is 3, and the
    // entry stays.
    std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace Engine
