/*
 * Runs the persistent object that hosts requests, and returns the player to the login screen on a
 * `LogoutEvent`. The object is made on first use, and its creation sets up the Android side, the
 * log-out handler and the screen lock.
 */
#include "core/GameManage.h"

#include "core/BuildSettings.h"
#include "core/OmbrelApp.h"
#include "core/UIManager.h"
#include "core/sdk/AndroidUtils.h"
#include "core/tools/MyTools.h"
#include "engine/device/Device.h"
#include "engine/scene/Stage.h"
#include "event/AccountEvents.h"
#include "model/UserInfoModel.h"

inline namespace Manage {

// Creates the host when there is none yet, so the first caller also triggers `OnCreate`.
GameManage& GameManage::Instance() {
    if (!_instance)
        _instance = Stage::MakePersistent("GameManage").Add<GameManage>();
    return *_instance.Get();
}

const std::string& GameManage::BaseUrl() {
    return BuildSettings::Current().apiBase;
}

// The token goes first, so that requests sent from here on no longer carry it. The login panel is
// opened last, or the closing of all panels would take it too.
void GameManage::ReturnToLogin() {
    GetModel<UserInfoModel>().SaToken.clear();
    PanelService::CloseAllPanel();
    PanelService::Open("LoginPanel", PanelLayer::Common);
}

void GameManage::OnCreate() {
    AndroidUtils::Init();
    EventBus::Register<MyEventList::LogoutEvent>(WhileAlive(), ReturnToLogin);
    Device::Current().KeepScreenAwake();
}

void GameManage::OnDestroy() {
    // Only the registered instance clears the shared debounce table; the end of any other leaves
    // it alone.
    if (_instance.Get() == this)
        CleanupDebounceTasks();
}

void GameManage::CleanupDebounceTasks() {
    // The table is emptied before the tasks are stopped, so a stop that changes the table cannot
    // disturb this loop.
    for (auto& [key, task] : std::exchange(MyTools::DebounceTasks(), {}))
        task.Stop();
}

} // namespace Manage
