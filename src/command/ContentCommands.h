/*
 * Declares the queries for announcements, articles and pop-ups, along with the article ids to ask
 * for.
 */
#pragma once

#include "command/CommandShapes.h"
#include "model/ConfigModel.h"

inline namespace Command {

namespace ArticleId {
// These go to the server as they are, so they must match its numbering, which is why 3 can be left
// out.
inline constexpr int UserAgreement = 1;
inline constexpr int PrivacyPolicy = 2;
inline constexpr int RealmGameRules = 4;
inline constexpr int IslandGameRules = 5;
inline constexpr int ChamberRules = 6;
} // namespace ArticleId

namespace MyCommandList {

struct GetAnnouncementListCommand final : PostInto<&ConfigModel::AnnouncementConfigs> {
    explicit GetAnnouncementListCommand(int current);
};

// All articles share one model value, so each answer replaces the article before it.
struct GetArticleCommand final : PostInto<&ConfigModel::PlatformContent> {
    explicit GetArticleCommand(int articleId);
};

struct GetPlatformPopInfoCommand final : GetInto<&ConfigModel::MainPopInfoList> {
    GetPlatformPopInfoCommand();
};

} // namespace MyCommandList
} // namespace Command
