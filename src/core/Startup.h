#pragma once

#include "core/BuildSettings.h"
#include "engine/panel/PanelBase.h"

inline namespace Manage {

inline constexpr int BootScene = 0;
inline constexpr int GameScene = 1;

/// Puts up the loading mask and defines the two scenes. With `developmentPanel`, the game scene opens that panel in
/// place of the login screen; with `simulateHost` the player is logged in first.
void PrepareGame(BuildSettings settings, const std::string& developmentPanel = "");

/// What a scene starts with: it fixes the reference resolution and opens its panels 0.2 s later.
class SceneEntry : public Behaviour {
public:
    using PanelList = std::vector<std::pair<std::string, PanelLayer>>;

protected:
    SceneEntry(std::string panelName, PanelLayer level, PanelList otherPanels);

private:
    void OnStart() final { StartTask(OpenPanels()); }
    Task OpenPanels();

    std::string _panelName;
    PanelLayer _level;
    PanelList mOtherPanels;
};

struct StartLoading final : SceneEntry {
    StartLoading() : SceneEntry("LoadingPanel", PanelLayer::Common, {}) {}
};

struct GameMain final : SceneEntry {
    explicit GameMain(PanelList otherPanels = {})
        : SceneEntry("LoginPanel", PanelLayer::Common, std::move(otherPanels)) {}
};

/// The development entry.
struct GameStart final : SceneEntry {
    GameStart(std::string panelName, PanelLayer level, PanelList otherPanels = {})
        : SceneEntry(std::move(panelName), level, std::move(otherPanels)) {}
};

/// Placeholders, for a scene object that needs a behaviour but no logic.
struct NewBehaviourScript final : Behaviour {};
struct NewBehaviourScript1 final : Behaviour {};
struct NewBehaviourScript2 final : Behaviour {};

} // namespace Manage
