#pragma once

#include "engine/data/Json.h"

inline namespace SDK {

// What WeChat tells the holder of an authorisation code. The game server asks for both; the client never does.

struct WXData {
    std::string access_token, expires_in, refresh_token, openid, scope;

    JSON_FIELDS(access_token, expires_in, refresh_token, openid, scope)
};

struct WXUserInfo {
    std::string openid, nickname;
    int sex = 0;
    std::string province, city, country, headimgurl;
    std::vector<std::string> privilege;
    std::string unionid;

    JSON_FIELDS(openid, nickname, sex, province, city, country, headimgurl, privilege, unionid)
};

} // namespace SDK
