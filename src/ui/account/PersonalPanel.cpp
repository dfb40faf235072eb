#include "ui/account/PersonalPanel.h"

#include "command/AccountCommands.h"
#include "command/ContentCommands.h"
#include "command/PlayerCommands.h"
#include "core/BuildSettings.h"
#include "core/UIManager.h"
#include "core/net/LogMask.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"
#include "engine/data/Files.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/panel/ScreenFader.h"
#include "model/AnimNames.h"
#include "ui/account/SystemSettingsPanel.h"
#include "ui/account/UserActionPanel.h"
#include "ui/cultivation/MySpiritTreePanel.h"
#include "ui/economy/BuyIdPanel.h"
#include "ui/login/LoginPanel.h"
#include "ui/login/dealPanel.h"
#include "ui/social/MyFriendPanel.h"

#include <chrono>

inline namespace UI {
namespace {

/// The local time in units of 100 ns since the year 1.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return (floor<Ticks>(now) + seconds(local.tm_gmtoff) - sys_days(year(1) / January / 1)).count();
}

/// So that the name cannot end its quotation or its header line.
std::string EscapeFileName(std::string_view name) {
    std::string escaped;
    for (const char& letter : name) {
        const std::string_view text(&letter, 1);
        escaped += text.find_first_of("\"\\\r\n") == text.npos ? std::string(text) : PercentEncode(text);
    }
    return escaped;
}

void OpenServiceChat() {
    const BuildSettings& settings = BuildSettings::Current();
    const UserInfo& user = GetModel<UserInfoModel>().UserInfoDate.Value();
    Device::Current().OpenUrl(Format("{0}/chat.html?accessId={1}&language=zh_CN&visitorId={2}&visitorName={3}",
                                     settings.chatHost, settings.chatAccessId, PercentEncode(user.inviteCode),
                                     PercentEncode(user.nickName)));
}

void LogOut() {
    LoginPanel::SaveIsChooseState(false);
    GameManage::ReturnToLogin();
}

} // namespace

REGISTER_PANEL(PersonalPanel);

void PersonalPanel::OnInit() {
    changeHeadBtn.SetClick([this] { PickAvatar(); });
    changeNameBtn.SetClick([] { UserActionPanel::OpenFor(UserActionType::ChangeNickName); });
    copyIdBtn.SetClick([this] {
        MyTools::CopyToClipboard(idText.GetText());
        UIHelper::Alert(AlertType::Success, "复制成功!");
    });
    buyIdBtn.SetClick([] { PanelService::Open<BuyIdPanel>(PanelLayer::PopUI); });
    treeBtn.SetClick([this] {
        ScreenFader::Transition(WhileShown(), [] { PanelService::Open<MySpiritTreePanel>(PanelLayer::PopUI); });
    });
    openBtn.SetClick([this] { ApplyForChannel(); });
    myFriendBtn.SetClick([] { PanelService::Open<MyFriendPanel>(PanelLayer::PopUI); });
    contactBtn.SetClick(OpenServiceChat);
    settingsBtn.SetClick([] { PanelService::Open<SystemSettingsPanel>(PanelLayer::PopUI); });
    agreementBtn.SetClick(
        [] { PanelService::Open<dealPanel>(PanelLayer::PopUI, {.idNum = ArticleId::UserAgreement}); });
    exitBtn.SetClick(LogOut);
}

void PersonalPanel::OnOpen() {
    GetModel<UserInfoModel>().UserInfoDate.SubscribeWithValue(WhileShown(),
                                                              [this](const UserInfo& user) { ShowProfile(user); });
    RegisterEvent<MyEventList::ModifyUserInfoEvent>(WhileShown(),
                                                    [] { SendCommand<MyCommandList::GetUserInfoCommand>(); });
    saoguang.Loop(saoguangAnimName::saoguang);
}

void PersonalPanel::ShowProfile(const UserInfo& user) {
    // The old avatar, if it is slow, must not land on top of the new one.
    _headLoad.Stop();
    _headLoad = StartTask(MyTools::LoadRemoteSprite(user.headImage, headImg));
    nameText.SetText(user.nickName);
    idText.SetText("ID: " + user.inviteCode);

    on.SetActive(user.IsChannelOpen());
    onCountText.SetText(user.title);
    off.SetActive(user.CanApplyForChannel());
    offCountText.SetText(Format("直推下级已开通VIP4人数 {0}/{1}", user.vipChannelCount, user.vipChannelCountMax));
    friendAnimaText.SetText(Format("好友产生灵气值 {0}/{1}", user.spiritNum, user.spiritNumMax));
    openBtn.SetInteractable(user.CanApplyForChannel());
}

void PersonalPanel::ApplyForChannel() {
    // Customer service takes the application; the server is not asked.
    if (GetModel<UserInfoModel>().UserInfoDate->MeetsChannelTerms()) {
        openBtn.SetInteractable(false);
        UIHelper::Alert(AlertType::Info, "已提交申请,请联系客服");
    } else {
        UIHelper::Alert(AlertType::Info, "请先完成完成前置条件");
    }
}

void PersonalPanel::PickAvatar() {
    const auto upload = [this](const std::filesystem::path& file) {
        if (file.empty())
            return;
        Log::Debug("Image path: {0}", file.string());
        StartTask(UploadFile(file));
    };
    if (!Device::Current().GetGallery().PickPicture("选择图片", "image/*", WhileShown(), upload))
        UIHelper::Alert(AlertType::Info, "用户拒绝访问相册权限");
}

Task PersonalPanel::UploadFile(std::filesystem::path filePath) {
    const std::string png = Sprite::Decode(ReadFile(filePath).value_or(""), filePath).CentredSquare().EncodePng();
    if (png.empty()) {
        UIHelper::Alert(AlertType::Error, "上传失败！");
        co_return;
    }
    const std::string boundary = std::string(24, '-') + Format("{0:x}", LocalTicks());
    HttpRequest request{.method = "POST", .url = GameManage::BaseUrl() + "/ws/file/upload"};
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.headers.emplace_back("saToken", GetModel<UserInfoModel>().SaToken);
    request.body = BuildMultipartFormData(png, filePath.filename().string(), boundary);

    const HttpCall call(std::move(request));
    co_await call.Finished();
    InvokeCompletion(ReadUploadResponse(call.Response().body));
}

std::string PersonalPanel::BuildMultipartFormData(std::string_view fileBytes, std::string_view fileName,
                                                  std::string_view boundary) {
    return Format("--{0}\r\n"
                  "Content-Disposition: form-data; name=\"file\"; filename=\"{1}\"\r\n"
                  "Content-Type: image/png\r\n\r\n"
                  "{2}\r\n"
                  "--{0}--\r\n",
                  boundary, EscapeFileName(fileName), fileBytes);
}

std::optional<PersonalPanel::UploadResponse> PersonalPanel::ReadUploadResponse(std::string_view text) {
    Log::Debug("{0}", MaskSecrets("", text));
    try {
        return IsBlank(text) ? std::nullopt : JsonHelper::FromJson<std::optional<UploadResponse>>(text);
    } catch (const JsonError& error) {
        Log::Error("JSON parsing error: {0}", error.what());
        return UploadResponse{.msg = "Failed to parse server response"};
    }
}

void PersonalPanel::InvokeCompletion(const std::optional<UploadResponse>& response) {
    if (!response) {
        UIHelper::Alert(AlertType::Error, "请检查网络设置！");
    } else if (!response->isSuccess || IsBlank(response->data.fileUrl)) {
        UIHelper::Alert(AlertType::Error, "上传失败！");
    } else {
        UIHelper::Alert(AlertType::Success, "上传成功！" + response->msg.value_or(""));
        SendCommand<MyCommandList::ModifyUserInfoCommand>(ProfileField::HeadImage, response->data.fileUrl);
    }
}

} // namespace UI
