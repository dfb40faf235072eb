#pragma once

#include "engine/scene/Behaviour.h"

inline namespace Manage {

/// The persistent host: requests and debounces run on it, so they outlive the panel that started them.
class GameManage final : public Behaviour {
public:
    static constexpr int PageSize = 10;
    static constexpr std::string_view ResourceUrl = "resources://";
    static constexpr std::string_view AudioUrl = "";
    static constexpr double TransitionTime = 0.1;
    static constexpr std::string_view TargetChannelId = "/reverse/game";

    /// The navigation-tab screen shown last.
    static inline std::string CurPanel;

    static GameManage& Instance();
    static const std::string& BaseUrl();

    /// Forgets the token, closes every panel and opens the login screen.
    static void ReturnToLogin();

private:
    void OnCreate() override;
    void OnDestroy() override;
    static void CleanupDebounceTasks();

    static inline Ref<GameManage> _instance;
};

} // namespace Manage
