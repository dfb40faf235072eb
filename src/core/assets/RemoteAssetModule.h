#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "engine/assets/AssetPackage.h"

inline namespace Manage {

/// The package is ready.
struct StartGamesEvent {};

/// Keeps the asset package up to date, and makes it the source of every template, clip and skeleton that is not built
/// in. A failure is only logged, and `StartGamesEvent` stays away.
class RemoteAssetModule final : public ModelBase {
public:
    static AssetPackage& DefaultPackage() { return AssetPackage::Get("DefaultPackage"); }

    /// Returns at once.
    void GotoDownload();
    [[nodiscard]] std::string GetHostServerURL() const;
    /// Lets go of every asset that was loaded.
    void Release();
    void UnloadUnusedAssetOnChangeScene() { Release(); }

    ObservableValue<float> Progress; ///< of the download, from 0 to 1
    int TotalDownloadCount = 0;
    int CurrentDownloadCount = 0;
    std::int64_t TotalDownloadBytes = 0;
    std::int64_t CurrentDownloadBytes = 0;

    PackagePlayMode PlayMode = PackagePlayMode::EditorSimulation;
    std::string DefaultHostServer;
    std::string FallbackHostServer;

    /// One entry each for every load.
    std::vector<AssetHandle> MassetHandles;
    std::vector<AssetPackage*> MResourcePackage;

private:
    void Init() override;
    void InitializePackage() const;
    Task Update();
    Task Download();
    void Watch(PackageDownloader& downloader);
    void OnProgress(const DownloadProgress& progress);

    Scope _alive;
};

} // namespace Manage
