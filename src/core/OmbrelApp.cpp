/*
 * Fills the application container with the game's models, its orientation system and its storage
 * utility. `GetModel`, `GetSystem` and `GetUtility` look objects up by type in this container, so
 * whatever they are asked for has to be registered here.
 */
#include "core/OmbrelApp.h"

#include "core/ScreenOrientationSystem.h"
#include "core/Storage.h"
#include "core/assets/RemoteAssetModule.h"
#include "model/AnimalModel.h"
#include "model/BattleModel.h"
#include "model/ConfigModel.h"
#include "model/GameDataModel.h"
#include "model/MailModel.h"
#include "model/MarketModel.h"
#include "model/PacksackModel.h"
#include "model/PunchClockModel.h"
#include "model/SkillModel.h"
#include "model/SpiritTreeModel.h"
#include "model/UnionModel.h"
#include "model/UserInfoModel.h"

inline namespace Manage {

void OmbrelApp::Init() {
    // A new model needs both its header above and a place in this list.
    Register<UserInfoModel, ConfigModel, MailModel, MarketModel, UnionModel, AnimalModel, SpiritTreeModel,
             PacksackModel, PunchClockModel, SkillModel, GameDataModel, BattleModel, RemoteAssetModule>();
    Register<ScreenOrientationSystem>();
    Register<Storage>();
}

} // namespace Manage
