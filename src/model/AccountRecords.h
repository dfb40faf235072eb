#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// The newest client build.
struct VersionData {
    std::string downUrl; ///< where its APK is
    std::string version;
    std::string content; ///< release notes
    std::string type;    ///< its platform

    // Sent, but not used:
    std::int64_t id = 0;

    JSON_FIELDS(downUrl, version, content, type, id)
};

/// An uploaded avatar.
struct UpLoadHeadData {
    std::string fileUrl; ///< sent on as the player's `headImage`

    // Sent, but not used:
    std::string createBy, createTime, fileName, fileType, remark, updateBy, updateTime;
    std::int64_t fileSize = 0, id = 0;

    JSON_FIELDS(fileUrl, createBy, createTime, fileName, fileType, remark, updateBy, updateTime, fileSize, id)
};

} // namespace Model
