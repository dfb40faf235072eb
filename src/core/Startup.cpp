/*
 * Prepares the game and decides what each scene opens first. `PrepareGame` stores the settings,
 * adds the loading mask and defines the boot and game scenes. Each scene's root gets a
 * `SceneEntry`, which opens its panels after a short wait; a development panel under a simulated
 * host goes through `SimulatedLogin` before that.
 */
#include "core/Startup.h"

#include "command/PlayerCommands.h"
#include "core/NetMaskManage.h"
#include "core/ScreenOrientationSystem.h"
#include "core/UIManager.h"
#include "core/sdk/SdkBridge.h"
#include "engine/scene/Stage.h"
#include "event/AccountEvents.h"

inline namespace Manage {
namespace {

/// Logs in before the development entry opens its panel, whose first request would otherwise end in a log-out.
class SimulatedLogin final : public Behaviour {
public:
    explicit SimulatedLogin(const std::string& panelName) {
        // The handler is registered before `Login` is called, so that an answer arriving at once
        // is not missed.
        RegisterEvent<MyEventList::LoginEvent>(_waiting.Current(), [this, panelName] {
            // Ends the wait after the first login; a later one, after a log-out, must not open the
            // development panel again.
            _waiting.End();
            SendCommand<MyCommandList::GetUserInfoCommand>();
            GetView().Add<GameStart>(panelName, PanelLayer::Common);
        });
        SdkBridge::Instance().Login("");
    }

private:
    Scope _waiting;
};

} // namespace

// Must run before the scenes are loaded, since it defines them. The simulated host is built first
// because it reads `settings`, which is then moved away.
void PrepareGame(BuildSettings settings, const std::string& developmentPanel) {
    if (settings.simulateHost)
        AndroidHost::Install(MakeSimulatedHost(settings.downloadPage + "/advert", settings.apkCertificateDigest));
    BuildSettings::Current() = std::move(settings);
    View::FromTemplate("LoadingMask", Stage::Get(Stage::Layer::Mask)).Add<NetMaskManage>();
    Scenes::Define(BootScene, [](const View& root) { root.Add<StartLoading>(); });
    // The panel name is captured by copy, because the scene is built after this function's
    // parameter is gone. An empty name gives the normal login screen. Otherwise the named panel
    // opens, after a login if the host is simulated.
    Scenes::Define(GameScene, [developmentPanel](const View& root) {
        if (developmentPanel.empty())
            root.Add<GameMain>();
        else if (BuildSettings::Current().simulateHost)
            root.Add<SimulatedLogin>(developmentPanel);
        else
            root.Add<GameStart>(developmentPanel, PanelLayer::Common);
    });
}

// Sets the resolution on construction, before any panel of the scene opens, so one left over from
// a landscape screen does not carry over.
SceneEntry::SceneEntry(std::string panelName, PanelLayer level, PanelList otherPanels)
    : _panelName(std::move(panelName)), _level(level), mOtherPanels(std::move(otherPanels)) {
    Stage::SetReferenceResolution(ScreenOrientationSystem::PortraitReference);
}

Task SceneEntry::OpenPanels() {
    co_await Wait(0.2);
    // The last scene's screen stays up until now, so that the player never looks at an empty window.
    PanelService::CloseAllLayerPanel(PanelLayer::Common);
    // Opens after the layer is cleared; the other way round, a panel in the common layer would be
    // closed again at once. The additional panels follow in list order.
    PanelService::Open(_panelName, _level);
    for (const auto& [name, layer] : mOtherPanels)
        PanelService::Open(name, layer);
}

} // namespace Manage
