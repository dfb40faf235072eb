/*
 * Carries out one HTTP exchange and turns its answer into a call of the caller's completion. The
 * three public methods build a request and pass it to `Run`, which sets the headers, waits for the
 * call and hands the response to `HandleResponse`. There the body is parsed and given to the
 * reader, whose result `InvokeCompletion` runs after any alert.
 */
#include "core/net/WebRequestHelper.h"

#include "core/NetMaskManage.h"
#include "core/net/LogMask.h"
#include "core/tools/UIHelper.h"
#include "engine/app/EventBus.h"
#include "event/AccountEvents.h"

inline namespace Tools {
inline namespace net {

Task WebRequest::Get(std::string url, std::string token, Reader read) {
    return Run({.url = std::move(url)}, std::move(token), false, std::move(read));
}

// No coroutine itself: the body is complete before it returns, so the form need not outlive the
// call. The pairs (a, 1) and (b, 2) give "a=1&b=2"; encoding keeps an ampersand inside a value
// from splitting it.
Task WebRequest::PostForm(std::string url, const Form& formData, std::string token, Reader read) {
    std::string body;
    for (const auto& [name, value] : formData)
        body += Format("{0}{1}={2}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    return Run({.method = "POST", .url = std::move(url), .body = body}, std::move(token), false, std::move(read));
}

Task WebRequest::PostJson(std::string url, std::string jsonData, std::string token, Reader read) {
    return Run({.method = "POST", .url = std::move(url), .body = std::move(jsonData)}, std::move(token), true,
               std::move(read));
}

// The parameters are values because the coroutine uses them again after the wait.
Task WebRequest::Run(HttpRequest request, std::string token, bool isJson, Reader read) {
    if (request.method == "POST")
        NetMaskManage::Instance().ShowLoading();
    SetRequestHeaders(request, token, isJson);
    const HttpCall call(request);
    co_await call.Finished();
    NetMaskManage::Instance().HideLoading();
    HandleResponse(request.url, call.Response(), read);
}

void WebRequest::SetRequestHeaders(HttpRequest& request, const std::string& token, bool isJson) {
    request.headers.emplace_back("Content-Type", isJson ? "application/json" : "application/x-www-form-urlencoded");
    // A blank token sends no header at all, as for a request made before login.
    if (!IsBlank(token))
        request.headers.emplace_back("saToken", token);
}

void WebRequest::HandleResponse(const std::string& url, const HttpResponse& response, const Reader& read) {
    if (!response.IsOk()) {
        Log::Error("Network error: {0}", response.error);
        if (response.status == 401)
            HandleUnauthorized();
        // Without an OK response the reader and the completion are not called.
        return;
    }
    Log::Debug("<color=yellow> 返回 URL --- {0}\n data --- {1}</color>", url, MaskSecrets(url, response.body));

    Json envelope;
    std::function<void()> onCompletion;
    try {
        // A blank body becomes a null envelope, which `InvokeCompletion` answers with the network
        // alert instead of the completion.
        envelope = IsBlank(response.body) ? Json() : Json::Parse(response.body);
        onCompletion = read(envelope);
    } catch (const JsonError& error) {
        Log::Error("JSON parsing error: {0}", error.what());
        // Unreadable text, or a payload the reader rejects, is replaced by a failed envelope and
        // read again, so the caller still gets an unsuccessful response.
        envelope = {{"isSuccess", false}, {"msg", "Failed to parse server response"}};
        onCompletion = read(envelope);
    }
    // Outside the try, so a `JsonError` from the completion is not taken for a bad answer. The
    // function refers to the completion stored in `read`, so it has to run while `read` exists.
    InvokeCompletion(envelope, onCompletion);
}

void WebRequest::HandleUnauthorized() {
    EventBus::Send(MyEventList::LogoutEvent{});
}

void WebRequest::InvokeCompletion(const Json& envelope, const std::function<void()>& onCompletion) {
    if (envelope.IsNull()) {
        UIHelper::Alert(AlertType::Error, "请检查网络设置");
        return;
    }
    // The quiet code suppresses only the alert; the completion still runs and sees the failure.
    if (!envelope["isSuccess"].As<bool>() && envelope["code"].As<int>() != QuietFailureCode)
        UIHelper::Alert(AlertType::Error, envelope["msg"].IsNull() ? "Unknown error occurred" : envelope["msg"].Text());
    onCompletion();
}

} // namespace net
} // namespace Tools
