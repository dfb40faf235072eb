/*
 * Brings the asset package up to date and then announces that the game can start. `GotoDownload`
 * starts `Update`, which initializes the package, asks for the version, updates the manifest to it
 * and hands over to `Download`. `StartGamesEvent` goes out when nothing needs downloading or when
 * the download succeeds. The play mode and both host servers are read during initialization, so
 * they have to be set before `GotoDownload`. `Init` separately routes template, clip and skeleton
 * loads to the package, and `Release` lets go of what those loads collected.
 */
#include "core/assets/RemoteAssetModule.h"

#include "core/BuildSettings.h"
#include "core/OmbrelApp.h"
#include "core/assets/RemoteAssetResCreator.h"
#include "engine/app/Log.h"
#include "engine/device/Device.h"

inline namespace Manage {
namespace {

// Shared by the version request, the manifest update and the downloader, so a change here affects
// all three.
constexpr double Timeout = 60;

class RemoteServices final : public RemoteAddresses {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : _defaultHostServer(std::move(defaultHostServer)), _fallbackHostServer(std::move(fallbackHostServer)) {}

    // The server passed in already ends with the platform's path, so host H and file f give H,
    // that path, a slash and f.
    [[nodiscard]] std::string GetRemoteMainURL(const std::string& fileName) const override {
        return _defaultHostServer + "/" + fileName;
    }
    [[nodiscard]] std::string GetRemoteFallbackURL(const std::string& fileName) const override {
        return _fallbackHostServer + "/" + fileName;
    }

private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

/// The client carries none of the package.
struct GameQueryServices final : BuiltInQuery {
    [[nodiscard]] bool Query(const std::string&, const std::string&, const std::string&) const override {
        return false;
    }
};

// Each path starts with a slash and ends without one, which lets it be appended to a host and
// followed by "/" and a file name. A host written with a closing slash would double it.
const char* PlatformPath() {
    switch (Device::Current().System()) {
    case OperatingSystem::Android: return "/reverse/talmor/Android";
    case OperatingSystem::Ios: return "/reverse/talmor/Ios";
    default: return "/quessel/talmor/Android";
    }
}

} // namespace

void RemoteAssetModule::Init() {
    Log::Debug("资源包系统已初始化");
    // The added "yoo:" is the prefix that `RemoteAssetResCreator::Match` accepts: a template
    // called Main is loaded as "yoo:Main", and the creator strips the prefix again. `kind` is
    // captured by value because the function outlives the loop.
    for (const AssetKind kind : {AssetKind::Template, AssetKind::Clip, AssetKind::Skeleton})
        ResourceLoader::Install(kind,
                                [kind](const std::string& name) { return ResourceLoader::Load(kind, "yoo:" + name); });
    ResourceLoader::AddCreator(std::make_unique<RemoteAssetResCreator>());
}

std::string RemoteAssetModule::GetHostServerURL() const {
    return DefaultHostServer + PlatformPath();
}

void RemoteAssetModule::GotoDownload() {
    Clock::Start(_alive.Current(), Update());
}

Task RemoteAssetModule::Update() {
    InitializePackage();
    try {
        std::string version;
        // The version is written into the local string, which the manifest update then needs, so
        // these steps cannot change places.
        co_await DefaultPackage().RequestVersion(Timeout, version);
        Log::Debug("Request package Version : {0}，开始进入资源更新.....", version);
        co_await DefaultPackage().UpdateManifest(version, Timeout);
        co_await Download();
    } catch (const PackageError& error) {
        Log::Error("{0}", error.what());
    }
}

void RemoteAssetModule::InitializePackage() const {
    // Relies on EditorSimulation being the lowest and Web the highest play mode; a mode added
    // outside that range would be refused. The exception is no `PackageError`, so the handlers
    // here and in `Update` do not catch it.
    if (PlayMode < PackagePlayMode::EditorSimulation || PlayMode > PackagePlayMode::Web)
        throw std::out_of_range(Format("There is no play mode {0}", static_cast<int>(PlayMode)));
    const bool isHost = PlayMode == PackagePlayMode::Host;
    if (isHost)
        Log::Debug("{0}", GetHostServerURL());
    try {
        DefaultPackage().Initialize({
            .playMode = PlayMode,
            .publicKey = BuildSettings::Current().assetPublicKey,
            .remote = std::make_shared<RemoteServices>(GetHostServerURL(), FallbackHostServer + PlatformPath()),
            .builtIn = std::make_shared<GameQueryServices>(),
        });
        Log::Debug("{0}", isHost ? "资源包初始化成功！" : "远程资源包初始化成功");
    } catch (const PackageError& error) {
        if (isHost)
            Log::Error("资源包初始化失败：{0}", error.what());
        else
            Log::Warning("{0}", error.what());
    }
}

Task RemoteAssetModule::Download() {
    PackageDownloader downloader =
        DefaultPackage().CreateDownloader({.parallelFiles = 10, .retries = 3, .timeout = Timeout});
    const DownloadProgress work = downloader.Progress();
    // With nothing to fetch, the game starts without a run of the downloader, so `Progress` and
    // the counters keep their values.
    if (work.totalCount == 0) {
        Log::Debug("没有需要下载的资源进入游戏成功");
        SendEvent(StartGamesEvent{});
        co_return;
    }
    Log::Debug("下载资源总数:{0} 大小:{1}", work.totalCount, work.totalBytes);
    // Subscribed before the run, so that its first events are not missed.
    Watch(downloader);
    co_await downloader.Run();
    // Failed files show up here as a result rather than as an exception; the event is then not
    // sent.
    if (downloader.Succeeded()) {
        Log::Debug("下载成功进入游戏成功");
        SendEvent(StartGamesEvent{});
    } else {
        Log::Error("下载资源失败");
    }
}

void RemoteAssetModule::Watch(PackageDownloader& downloader) {
    const Lifetime alive = _alive.Current();
    downloader.FileFailed.Subscribe(alive, [](const std::string& fileName, const std::string& error) {
        Log::Error("下载出错：文件名：{0}, 错误信息：{1}", fileName, error);
    });
    downloader.Progressed.Subscribe(alive, [this](const DownloadProgress& progress) { OnProgress(progress); });
    downloader.Finished.Subscribe(alive, [](bool succeeded) { Log::Debug("下载{0}", succeeded ? "成功" : "失败"); });
    downloader.FileStarted.Subscribe(alive, [](const std::string& fileName, std::int64_t size) {
        Log::Debug("开始下载：文件名：{0}, 文件大小：{1}", fileName, size);
    });
}

void RemoteAssetModule::OnProgress(const DownloadProgress& progress) {
    // The counters are stored before `Progress` is set, so an observer of `Progress` that reads
    // them sees the same report.
    TotalDownloadCount = progress.totalCount;
    CurrentDownloadCount = progress.currentCount;
    TotalDownloadBytes = progress.totalBytes;
    CurrentDownloadBytes = progress.currentBytes;
    Log::Debug("文件总数：{0}, 已下载文件数：{1}, 下载总大小：{2}, 已下载大小：{3}", TotalDownloadCount,
               CurrentDownloadCount, TotalDownloadBytes, CurrentDownloadBytes);
    // Converted before dividing, since whole numbers would give 0 until the end: 50 of 200 bytes
    // gives 0.25. A total of zero counts as complete and avoids a division by zero.
    Progress.Set(
        TotalDownloadBytes > 0 ? static_cast<float>(CurrentDownloadBytes) / static_cast<float>(TotalDownloadBytes) : 1);
}

void RemoteAssetModule::Release() {
    Log::Debug("开始释放AssetHandle");
    // The handles go first, because an asset that is still held does not count as unused when the
    // packages unload.
    MassetHandles.clear();
    Log::Debug("开始释放mPackage");
    for (AssetPackage* package : std::exchange(MResourcePackage, {}))
        package->UnloadUnusedAssets();
}

} // namespace Manage
