#include "ui/login/LoginPanel.h"

#include "command/ContentCommands.h"
#include "command/PlayerCommands.h"
#include "core/UIManager.h"
#include "core/sdk/SdkBridge.h"
#include "core/tools/UIHelper.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/data/StoredSettings.h"
#include "engine/device/Device.h"
#include "event/AccountEvents.h"
#include "ui/home/AnnouncementRecordPanel.h"
#include "ui/home/MainPanel.h"
#include "ui/home/NavigationPanel.h"
#include "ui/login/dealPanel.h"

inline namespace UI {

REGISTER_PANEL(LoginPanel);

void LoginPanel::OnInit() {
    GetModel<ConfigModel>().AnnouncementConfigs.Subscribe(WhileAlive(), [](const auto& page) {
        if (!page.records.empty())
            PanelService::Open<AnnouncementRecordPanel>(PanelLayer::PopUI, {.PanelData = page.records.front()});
    });
    RegisterEvent<MyEventList::LoginEvent>(WhileAlive(), [this] { EnterGame(); });
    chooseBtn.OnChoose = [this](bool isChoose) { chooseImg.SetActive(isChoose); };
}

void LoginPanel::OnOpen() {
    const auto opensArticle = [](int id) {
        return [id] { PanelService::Open<dealPanel>(PanelLayer::PopUI, {.idNum = id}); };
    };
    chooseBtn.OnClick(WhileShown(), [this] { chooseBtn.SetIsChoose(!chooseBtn.IsChoose()); });
    loginBtn.OnClick(WhileShown(), [this] { Login(); });
    userBtn.OnClick(WhileShown(), opensArticle(ArticleId::UserAgreement));
    privacyBtn.OnClick(WhileShown(), opensArticle(ArticleId::PrivacyPolicy));
    AudioPlayer::PlayMusic("登录页");
}

void LoginPanel::OnShow() {
    chooseBtn.SetIsChoose(LoadIsChooseState());
    SendCommand<MyCommandList::GetAnnouncementListCommand>(1);
}

void LoginPanel::Login() {
    if (!chooseBtn.IsChoose()) {
        UIHelper::Alert(AlertType::Info, "请同意隐私政策和用户协议");
        return;
    }
    auto& inviteCode = GetModel<UserInfoModel>().InviteCode;
    inviteCode.Set(GetInviteCode());
    SdkBridge::Instance().Login(inviteCode.Value());
}

void LoginPanel::EnterGame() {
    SendCommand<MyCommandList::GetUserInfoCommand>();
    PanelService::Open<MainPanel>(PanelLayer::Common);
    PanelService::Open<NavigationPanel>(PanelLayer::Navigation);
    SaveIsChooseState(chooseBtn.IsChoose());
    CloseSelf();
}

bool LoginPanel::LoadIsChooseState() {
    return StoredSettings::GetInt(IsChooseKey) == 1;
}

void LoginPanel::SaveIsChooseState(bool isChoose) {
    StoredSettings::SetInt(IsChooseKey, isChoose ? 1 : 0);
}

std::optional<std::string> LoginPanel::GetInviteCode() {
    const std::string clipboard = Device::Current().ClipboardText();
    if (clipboard.empty()) {
        Log::Debug("剪切板内容为空！");
        return "";
    }
    auto code = ExtractInviteCode(clipboard);
    if (code)
        Log::Debug("邀请码提取成功：{0}", *code);
    else
        Log::Debug("未找到有效的邀请码！");
    return code;
}

// Not std::regex, which runs out of stack on a long row of digits.
std::optional<std::string> LoginPanel::ExtractInviteCode(std::string_view text) {
    constexpr std::string_view opening = "{wexo-code-";
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening)) {
        text.remove_prefix(start + opening.size());
        const auto digits = text.find_first_not_of("0123456789");
        if (digits != 0 && digits != text.npos && text[digits] == '}')
            return std::string(text.substr(0, digits));
    }
    return std::nullopt;
}

} // namespace UI
