#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/panel/PanelBase.h"
#include "model/AccountRecords.h"
#include "model/ServerResponse.h"

#include <filesystem>

inline namespace UI {

/// The boot screen. It checks the client's version, and then either offers the new client or brings the asset package
/// up to date and goes on to the game scene.
class LoadingPanel final : public Panel<PanelDataBase> {
public:
    static constexpr std::string_view Name = "LoadingPanel";

    LoadingPanel() { updatePage.SetActive(false); }

private:
    void OnStart() override;

    void GetVersionInfo(const std::string& type);
    void GetVersionInfoSuccess(const ServerResponse<VersionData>& response);
    static bool IsNetworkReachability();
    static Task DownloadAssetsOnceOnline();
    Task LoadScene();

    void AcceptUpdate();
    Task DownloadAndInstallAPK();
    /// Deletes a package that is not signed as this client is, and hands any other to the installer.
    Task InstallAPK(std::filesystem::path apkPath);

    Image progressImg = Bind("progressImg");
    View updatePage = Bind("updatePage");
    ButtonPro& enterBtn = Bind("enterBtn");
    ButtonPro& closeBtn = Bind("closeBtn");
    Text contentText = Bind("contentText");
    Text versionText = Bind("versionText");

    VersionData _update; ///< the one on offer
};

} // namespace UI
