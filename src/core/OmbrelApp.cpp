#include "core/OmbrelApp.h"

#include "core/ScreenOrientationSystem.h"
#include "core/Storage.h"
#include "model/UserInfoModel.h"

inline namespace Manage {

void OmbrelApp::Init() {
    Register<UserInfoModel>();
    Register<ScreenOrientationSystem>();
    Register<Storage>();
}

} // namespace Manage
