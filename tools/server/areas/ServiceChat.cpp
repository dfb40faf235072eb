/*
 * Serves one HTML page that greets the visitor by the name and ID in the query, both escaped
 * before they enter the markup.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// Replaces the two characters that can start a tag or an entity, so that a name shows as it was
// typed. This suits text between tags; inside an attribute, quotes would need replacing too.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char letter : text)
        escaped += letter == '<' ? "&lt;" : letter == '&' ? "&amp;" : std::string(1, letter);
    return escaped;
}

/// Greets the visitor, which shows that the client's query came through.
Reply ChatPage(const Request& request) {
    return {.contentType = "text/html; charset=utf-8",
            .body = Format(R"(<!doctype html>
<html lang="zh-CN">
<meta name="viewport" content="width=device-width">
<title>在线客服</title>
<body style="margin: 3em auto; max-width: 24em; background: #FAF2DE; color: #3A2415; font-size: 20px">
<h1>在线客服</h1>
<p>{0}（ID {1}）道友，你好。</p>
<p>这里是本地服务器，没有客服值守。</p>
)",
                           EscapeHtml(request.Field("visitorName")), EscapeHtml(request.Field("visitorId")))};
}

} // namespace

void ServeServiceChat(Router& router) {
    router.RouteRaw("GET", "/chat.html", ChatPage);
}

} // namespace Server
