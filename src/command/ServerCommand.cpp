/*
 * Sends a prepared request: it joins base address and path, logs the call and starts the task on
 * the persistent host.
 */
#include "command/ServerCommand.h"

#include "core/GameManage.h"
#include "core/net/LogMask.h"
#include "engine/app/Log.h"
#include "model/UserInfoModel.h"

inline namespace Command {

void ServerRequest::Execute() {
    const std::string url = GameManage::BaseUrl() + _path;
    // Only a missing body makes a GET; an empty object still counts as a body and is posted.
    const auto jsonData = _body ? std::optional(_body->Dump()) : std::nullopt;
    if (jsonData)
        Log::Debug("<color=green>请求 url --- {0}\ndata --- {1}</color>", url, MaskSecrets(url, *jsonData));
    else
        Log::Debug("<color=green>Get请求 url --- {0}\ndata --- none</color>", url);
    // The token is read at sending time, not when the command is built.
    GameManage::Instance().StartTask(MakeTask(url, jsonData, GetModel<UserInfoModel>().SaToken));
}

} // namespace Command
