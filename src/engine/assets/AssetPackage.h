#pragma once

#include "engine/assets/PackageCache.h"
#include "engine/assets/PackageDownloader.h"
#include "engine/assets/ResourceLoader.h"

inline namespace Engine {

enum class PackagePlayMode {
    EditorSimulation, ///< the folder that the build made beside the program
    Offline,          ///< the last version that was downloaded whole, or else that folder
    Host,
    Web, ///< as `Host`
};

/// Tells which files came with the client, and so need no download.
class BuiltInQuery {
public:
    virtual ~BuiltInQuery() = default;
    [[nodiscard]] virtual bool Query(const std::string& packageName, const std::string& fileName,
                                     const std::string& checksum) const = 0;
};

struct PackageParameters {
    PackagePlayMode playMode = PackagePlayMode::EditorSimulation;
    std::string publicKey;
    std::shared_ptr<const RemoteAddresses> remote;
    std::shared_ptr<const BuiltInQuery> builtIn;
    /// What the build made beside the program.
    std::filesystem::path shippedFolder = ResourceLoader::ShareFolder() / "package";
};

/// An asset's file. The package counts the asset as used while a handle to it lasts.
using AssetHandle = std::shared_ptr<const std::filesystem::path>;

/// Templates, clips and skeletons that are updated from a host. Templates are code, so none is given out until the
/// manifest's signature and every file's hash have been checked in this run.
///
/// The steps are `Initialize`, `RequestVersion`, `UpdateManifest` and the downloader's `Run`; each may throw
/// `PackageError`. In editor simulation the assets are there after the first.
class AssetPackage {
public:
    explicit AssetPackage(std::string name);

    /// The application's package of that name, made on first use.
    static AssetPackage& Get(const std::string& name);

    void Initialize(PackageParameters parameters);
    Task RequestVersion(double timeout, std::string& version);
    Task UpdateManifest(std::string version, double timeout);
    /// For all that is not on disk yet. The version becomes current when nothing is, or when the downloader succeeds.
    PackageDownloader CreateDownloader(DownloadLimits limits);

    /// Null when there is no such asset, or the package is not ready.
    AssetHandle LoadAsset(AssetKind kind, const std::string& location);
    void UnloadUnusedAssets();

private:
    [[nodiscard]] bool IsHosted() const;
    [[nodiscard]] PackageManifest OpenManifest(std::string_view signedText, const std::string& version) const;
    [[nodiscard]] std::optional<PackageManifest> CachedManifest(const std::string& version) const;
    /// From the main address, or failing that from the fallback.
    Task Fetch(std::string fileName, std::string query, double timeout, std::string& body) const;
    /// Takes what it can from other versions and from the client, and returns the rest.
    [[nodiscard]] std::vector<PackageFile> GatherLocalFiles() const;
    void Activate();

    std::string _name;
    PackageCache _cache;
    PackageParameters _parameters;
    /// Until `Initialize` has succeeded, every later step fails.
    bool _isInitialized = false;
    /// None while the folder beside the program is used.
    std::optional<PackageManifest> _manifest;
    AssetFolder _assets;
    std::map<std::filesystem::path, AssetHandle> _loaded;
};

} // namespace Engine
