#pragma once

#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "model/UserInfoModel.h"
#include "ui/home/MainPanel.h"
#include "ui/home/NavigationPanel.h"

inline constexpr const char* InfoPath = "/mp/tMember/info";
inline constexpr const char* LevelPath = "/mp/tMember/levelInfo";
inline constexpr const char* SkillsPath = "/mp/tMemberSkill/getSkillPageList";

/// The home screen of a verified player, with the test as the server.
inline void OpenScriptedHome(Game& game) {
    GetModel<UserInfoModel>().SaToken = "secret-token";
    game.wire.Answer(InfoPath, R"({"isAuth": "2", "vipLevel": 3, "beans": 120, "gemstone": 7.50})"_json);
    PanelService::Open<MainPanel>(PanelLayer::Common);
    game.Open<NavigationPanel>(PanelLayer::Navigation);
}

/// Which of the views of that name is shown; -1 unless exactly one is.
inline int ShownIndex(const Game& game, const std::string& name) {
    const auto all = game.Find("MainPanel").FindAll(name);
    return game.Count(name) == 1 ? static_cast<int>(std::ranges::find(all, game.Find(name)) - all.begin()) : -1;
}
