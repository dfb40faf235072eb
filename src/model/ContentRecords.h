#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// One announcement.
struct AnnouncementData {
    std::string content;
    std::string createTime;
    std::string title;

    // Sent, but not used:
    std::string createBy, delFlag, remark, updateBy, updateTime;
    std::int64_t id = 0;

    JSON_FIELDS(content, createTime, title, createBy, delFlag, remark, updateBy, updateTime, id)
};

/// An article: an agreement, or the rules of a feature.
struct PlatformContent {
    std::string content;
    int id = 0;
    std::string title;

    // Sent, but not used:
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime, picUrl;

    JSON_FIELDS(content, id, title, createBy, createTime, delFlag, remark, updateBy, updateTime, picUrl)
};

/// One picture of the home screen's daily pop-ups.
struct PopInfo {
    std::string picUrl;

    // Sent, but not used:
    std::string createBy, createTime, delFlag, remark, updateBy, updateTime;
    std::int64_t id = 0;

    JSON_FIELDS(picUrl, createBy, createTime, delFlag, remark, updateBy, updateTime, id)
};

} // namespace Model
