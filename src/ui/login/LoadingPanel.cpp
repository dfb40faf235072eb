#include "ui/login/LoadingPanel.h"

#include "command/AssetCommands.h"
#include "core/GameManage.h"
#include "core/Startup.h"
#include "core/net/WebRequestHelper.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/data/Files.h"
#include "engine/data/StoredSettings.h"
#include "engine/device/AndroidHost.h"
#include "engine/scene/Stage.h"
#include "model/UserInfoModel.h"

inline namespace UI {
namespace {

constexpr const char* VersionKey = "version";
constexpr const char* Android = "Android";
constexpr std::size_t LargestApk = 1 << 30;

void OpenDownloadPage() {
    Device::Current().OpenUrl(BuildSettings::Current().downloadPage + "/#/download?inviteCode=");
}

} // namespace

REGISTER_PANEL(LoadingPanel);

void LoadingPanel::OnStart() {
    if (StoredSettings::GetString(VersionKey).empty()) {
        Log::Debug("当前版本 - v{0}", BuildSettings::ApplicationVersion());
        StoredSettings::SetString(VersionKey, BuildSettings::ApplicationVersion());
    }
    enterBtn.OnClick(WhileAlive(), [this] { AcceptUpdate(); });
    closeBtn.OnClick(WhileAlive(), Application::Quit);
    GetModel<RemoteAssetModule>().Progress.SubscribeWithValue(WhileAlive(),
                                                              [this](float share) { progressImg.SetFill(share); });
    RegisterEvent<StartGamesEvent>(WhileAlive(), [this] { StartTask(LoadScene()); });
    GetVersionInfo(Android);
}

void LoadingPanel::GetVersionInfo(const std::string& type) {
    StartTask(WebRequestHelper<VersionData>::PostRequest(
        GameManage::BaseUrl() + "/app/getVersion", WebRequest::Form{{"type", type}}, GetModel<UserInfoModel>().SaToken,
        [this](const auto& response) { GetVersionInfoSuccess(response); }));
}

void LoadingPanel::GetVersionInfoSuccess(const ServerResponse<VersionData>& response) {
    if (!response.isSuccess)
        return;
    const std::string version = StoredSettings::GetString(VersionKey);
    Log::Debug("{0}", version);
    if (response.data.version == version) {
        StartTask(DownloadAssetsOnceOnline());
        return;
    }
    _update = response.data;
    contentText.SetMarkup(_update.content);
    versionText.SetText(_update.version);
    updatePage.SetActive(true);
}

bool LoadingPanel::IsNetworkReachability() {
    switch (Device::Current().NetworkReachability()) {
    case Reachability::MobileData: Log::Debug("当前使用的是移动网络，是否继续更新?"); return true;
    case Reachability::LocalNetwork: Log::Debug("当前使用的是:WiF1，请放心更新!"); return true;
    default: Log::Debug("当前没有联网，请您先联网后再进行操作!"); return false;
    }
}

Task LoadingPanel::DownloadAssetsOnceOnline() {
    while (!IsNetworkReachability()) {
        // Apart, so that the wait does not write to the log at every frame.
        while (Device::Current().NetworkReachability() == Reachability::None)
            co_await NextFrame();
    }
    const BuildSettings& settings = BuildSettings::Current();
    SendCommand<MyCommandList::CmdStartAssetDownload>(static_cast<PackagePlayMode>(settings.playMode),
                                                      settings.assetHost, settings.assetHost);
}

Task LoadingPanel::LoadScene() {
    progressImg.SetFill(1);
    co_await Wait(0.1);
    Scenes::Load(GameScene);
}

void LoadingPanel::AcceptUpdate() {
    if (_update.type == Android)
        StartTask(DownloadAndInstallAPK());
    else
        OpenDownloadPage();
    updatePage.SetActive(false);
}

Task LoadingPanel::DownloadAndInstallAPK() {
    const HttpCall download({.url = _update.downUrl, .maxBytes = LargestApk});
    do {
        co_await NextFrame();
        Log::Debug("下载进度: {0}%", Fixed(download.Progress() * 100, 2));
        progressImg.SetFill(download.Progress());
    } while (!download.IsDone());

    const auto apkPath = Application::DataFolder() / "new_version.apk";
    if (!download.Response().IsOk()) {
        Log::Error("Error downloading APK: {0}", download.Response().error);
    } else if (!WriteFile(apkPath, download.Response().body)) {
        Log::Error("Error downloading APK: cannot write {0}", apkPath.string());
    } else {
        Log::Debug("APK downloaded to: {0}", apkPath.string());
        co_await InstallAPK(apkPath);
    }
}

Task LoadingPanel::InstallAPK(std::filesystem::path apkPath) {
    AndroidHost* host = AndroidHost::Current();
    bool isOwn = false;
    if (host)
        co_await host->CheckApkSigner(apkPath, isOwn);
    if (!isOwn) {
        Log::Warning("The APK is not known to be signed with this client's certificate");
        std::error_code replacedNextTime;
        remove(apkPath, replacedNextTime);
        OpenDownloadPage();
        co_return;
    }
    const bool isInstalled = host->InstallApk(apkPath);
    Log::Debug("是否安装成功：{0}", isInstalled);
    if (isInstalled) {
        Log::Debug("curVersion --- {0}", _update.version);
        StoredSettings::SetString(VersionKey, _update.version);
    } else {
        OpenDownloadPage();
    }
}

} // namespace UI
