/*
 * Ties the home screen to the state the server reports. Showing it sends a batch of commands, and
 * the subscriptions made once in `AddListen` redraw the screen as the models change. User data
 * also decides the connection: a verified player joins the battle, any other is led to the
 * real-name panel. Hiding or pausing the screen disconnects it again. The daily pop-ups run beside
 * this, one for each run of `ShowMainPop`, until the flags armed on the day's first start are used
 * up.
 */
#include "ui/home/MainPanel.h"

#include "command/ConfigCommands.h"
#include "command/ContentCommands.h"
#include "command/PlayerCommands.h"
#include "command/SkillCommands.h"
#include "core/UIManager.h"
#include "core/net/WebSocketManager.h"
#include "core/tools/Screens.h"
#include "core/tools/UIHelper.h"
#include "core/tools/WaitCache.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/data/StoredSettings.h"
#include "engine/panel/ScreenFader.h"
#include "event/ContentEvents.h"
#include "model/AnimNames.h"
#include "ui/account/PersonalPanel.h"
#include "ui/cultivation/AddEmpiricalValuePanel.h"
#include "ui/cultivation/SkillInfoPanel.h"
#include "ui/economy/DropRecordPanel.h"
#include "ui/economy/PrizePanel.h"
#include "ui/economy/SignInPanel.h"
#include "ui/economy/TaskPanel.h"
#include "ui/economy/VipPanel.h"
#include "ui/games/HitCardPanel.h"
#include "ui/games/ProchPanel.h"
#include "ui/home/AnnouncementListPanel.h"
#include "ui/home/EarningsPanel.h"
#include "ui/home/MainPopPanel.h"
#include "ui/login/realNamePanel.h"
#include "ui/social/EmailPanel.h"

#include <fmt/chrono.h>

inline namespace UI {
namespace {

template <class T>
void OpenPopUp() {
    PanelService::Open<T>(PanelLayer::PopUI);
}

// Hides the home screen first, and `OnHide` then ends the battle connection. Panels opened by
// `OpenPopUp` alone leave it running beneath them.
template <class T>
void LeaveFor() {
    PanelService::Hide<MainPanel>();
    OpenPopUp<T>();
}

// Runs on each update of a verified user's data, so it hands over the current token before it
// connects.
void JoinBattle() {
    WebSocketManager::Instance().SetAuthToken(GetModel<UserInfoModel>().SaToken);
    WebSocketManager::Instance().Connect();
}

void ConfirmSkillChange() {
    UIHelper::Alert(AlertType::Success, "操作成功！");
    // The skills on screen are redrawn by the subscription to `SkillConfigList`, not from the
    // event.
    SendCommand<MyCommandList::GetSkillInfoCommand>(1);
}

} // namespace

REGISTER_PANEL(MainPanel);

void MainPanel::OnInit() {
    AddListen();
    AddEvent();
    Log::Debug("main panel Init");
    // The flags are armed before `OnShow` asks for the pictures they apply to.
    ArmDailyPopUps();
}

void MainPanel::OnOpen() {
    _bossIndex = 0;
    InitAnim();
    boss.at(_bossIndex).SetTint(Color::White());
    boss.at(_bossIndex).Loop(BossAnimName::idle);
    player.at(_playerIndex).Loop(PlayerAnimName::idle);
    vip.Loop("vp");
    baoxiangsaoguang.Loop("bxsg");
    huomiao.Loop("huomiao");
    GameManage::CurPanel = GetView().Name();
    Application::Paused().Subscribe(WhileShown(), [this](bool isPaused) { OnApplicationPause(isPaused); });
}

void MainPanel::OnShow() {
    // The update this brings leads through `ShowUser` to the battle connection.
    SendCommand<MyCommandList::GetUserInfoCommand>();
    for (const char* key : {ConfigType::BuyFee, ConfigType::SealFee, ConfigType::MailFee, ConfigType::MailMin})
        SendCommand<MyCommandList::GetConfigCommand>(key);
    SendCommand<MyCommandList::GetUserLevInfoCommand>();
    SendCommand<MyCommandList::GetSkillInfoCommand>(1);
    SendCommand<MyCommandList::GetPlatformPopInfoCommand>();
    SendCommand<MyCommandList::GetAnnouncementListCommand>(1);
    AudioPlayer::PlayMusic("main");
}

void MainPanel::OnHide() {
    WebSocketManager::Instance().Disconnect(false);
    AudioPlayer::StopAllSounds();
    ClearEffects();
}

void MainPanel::OnApplicationPause(bool isPaused) {
    // A pause also ends running coroutines, a waiting `ShowMainPop` among them. On return a
    // verified player is connected at once from the data already held.
    if (isPaused) {
        WebSocketManager::Instance().Disconnect(false);
        StopAllTasks();
    } else if (GetModel<UserInfoModel>().UserInfoDate->IsVerified()) {
        JoinBattle();
    }
}

void MainPanel::AddListen() {
    auto& user = GetModel<UserInfoModel>();
    user.UserInfoDate.Subscribe(WhileAlive(), [this](const UserInfo& info) { ShowUser(info); });
    user.UserLevelInfo.Subscribe(WhileAlive(), [this](const UserLevelInfo& level) { ShowLevel(level); });
    user.OffLineBeans.Subscribe(WhileAlive(), [](const std::optional<Decimal>& beans) {
        // An absent amount counts as 0 and opens nothing.
        if (beans.value_or(0) > 0)
            OpenPopUp<EarningsPanel>();
    });

    GetModel<SkillModel>().SkillConfigList.Subscribe(WhileAlive(), [this](const auto& page) {
        // Bounded by both lists: with six slots and four records, the last two slots keep what
        // they showed.
        for (std::size_t i = 0; i < std::min(skills.size(), page.records.size()); ++i)
            skills[i]->Init(page.records[i]);
    });
    RegisterEvent<MyEventList::DoChangeSkillStatusEvent>(WhileAlive(), ConfirmSkillChange);
    RegisterEvent<MyEventList::DoActiveOrUpSkillEvent>(WhileAlive(), ConfirmSkillChange);

    auto& config = GetModel<ConfigModel>();
    config.AnnouncementConfigs.Subscribe(WhileAlive(), [this](const auto&) { _marquee.Restart(); });
    config.MainPopInfoList.Subscribe(WhileAlive(), [this, &user](const auto&) {
        // An unverified player has the real-name panel to deal with first.
        if (user.UserInfoDate->IsVerified())
            StartTask(ShowMainPop());
    });
    EventBus::Register<MyEventList::ShowMianPopEvent>(WhileAlive(), [this] {
        Log::Debug("event show pop ");
        // Each event shows at most one more picture.
        StartTask(ShowMainPop());
    });
}

void MainPanel::AddEvent() {
    const auto onClick = [this](std::string_view name, std::function<void()> action) {
        ButtonPro& button = Bind(name);
        // `button` names the bound widget and not a local, so the reference outlives this call. A
        // tap also clears the button's mark for something new.
        button.OnClick(WhileAlive(), [&button, action = std::move(action)] {
            action();
            button.SetHasNew(false);
        });
    };
    onClick("userInfoBtn", OpenPopUp<PersonalPanel>);
    onClick("vipInfoBtn", OpenPopUp<VipPanel>);
    onClick("announcementBtn", OpenPopUp<AnnouncementListPanel>);
    onClick("emailBtn", OpenPopUp<EmailPanel>);
    onClick("taskBtn", OpenPopUp<TaskPanel>);
    onClick("signInBtn", OpenPopUp<SignInPanel>);
    onClick("rewardRecordBtn", OpenPopUp<DropRecordPanel>);
    onClick("skillInfoBtn", OpenPopUp<SkillInfoPanel>);
    onClick("activityBtn", LeaveFor<HitCardPanel>);
    onClick("prizeBtn", [this] { ScreenFader::Transition(WhileAlive(), LeaveFor<PrizePanel>); });
    onClick("chooseGameBtn", FadeToScreen<ProchPanel>);
    onClick("offLineBtn", [] { UIHelper::Alert(AlertType::Info, "暂未开放"); });

    openAutoAttackBtn.RegisterClickSpriteResourceUrl("Image/main/openAuto", "Image/main/closeAuto");
    openAutoAttackBtn.OnClick(WhileAlive(), [] {
        // The tap only asks for the switch. The button's look follows when `SetAutoAttackBtnStyle`
        // is called.
        WebSocketManager::Instance().Send(GameTypeReq::SwitchAutoAttack().ToJson());
        SendCommand<MyCommandList::GetUserInfoCommand>();
    });
}

void MainPanel::ShowUser(const UserInfo& user) {
    Head.SetHead(user.headImage);
    vipText.SetText(Format("VIP{0}", user.vipLevel));
    if (user.IsVerified())
        JoinBattle();
    else
        OpenPopUp<realNamePanel>();
}

void MainPanel::ShowLevel(const UserLevelInfo& level) {
    for (const auto& [bar, type] : {std::pair{&exeProperty, "0"}, {&powerProperty, "1"}, {&mpProperty, "2"}}) {
        // The three bars open the same panel, told apart by `type`. It is copied into the lambda
        // because the loop's binding is gone by the time of a tap.
        bar->BindBtnEvent(
            [type = type] { PanelService::Open<AddEmpiricalValuePanel>(PanelLayer::PopUI, {.type = type}); });
        bar->PlayJindutiaoAnim();
    }
    SetProperty(Bar::Experience, level.gameExp, level.gameNextExp);
    SetProperty(Bar::Strength, level.strength, level.strengthMax);
    Log::Debug("main 灵力值上限 --- {0}", level.spiPowerMax);
    mpProperty.SetData(Property::SpiritPowerTitle, level.spiPower, level.spiPowerMax);

    const int stage = level.Grade();
    levelImg.SetOverrideSprite(MyTools::GetLevelStageImg(stage));
    levelText.SetMarkup(Format("LV:<size=55>{0}</size>", level.gameLevel));
    // Stages count from 1 and the figures from 0, so stage 3 shows `player[2]`. The stage must lie
    // within the list: past its end no figure would be shown, and `OnOpen` would fail at
    // `player.at`.
    _playerIndex = stage - 1;
    for (std::size_t i = 0; i < player.size(); ++i)
        player[i].SetActive(i == _playerIndex);
}

void MainPanel::SetProperty(Bar type, int cur, int max) {
    switch (type) {
    case Bar::Experience:
        // At the top level there is no next level to count towards, so the experience figures go
        // unused.
        if (GetModel<UserInfoModel>().UserLevelInfo->gameLevel >= UserLevelInfo::MaxLevel)
            exeProperty.SetData(true, 1);
        else
            exeProperty.SetData("经   验:", cur, max);
        break;
    case Bar::Strength: powerProperty.SetData("体力值:", cur, max); break;
    case Bar::SpiritPower:
        Log::Debug("websorket - 灵力值上限 --- {0}", max);
        mpProperty.SetData(Property::SpiritPowerTitle, cur, max);
        break;
    }
}

void MainPanel::ArmDailyPopUps() {
    // The day is the local calendar day. A second start on the same day finds its date stored and
    // leaves the flags false; a session that runs past midnight is not armed again.
    const std::string today = fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr)));
    if (StoredSettings::GetString("LastDate") == today)
        return;
    _needDayRemind.fill(true);
    StoredSettings::SetString("LastDate", today);
}

Task MainPanel::ShowMainPop() {
    // A reference to the model's list and not a copy, so the second check below sees a list that
    // came during the wait.
    const auto& pictures = GetModel<ConfigModel>().MainPopInfoList;
    co_await WaitCache::WaitForSeconds(0.1);
    // With no flag left this is 3, the size of the array, and `isListed` is false. With {false,
    // true, true} it is 1, which needs at least two pictures.
    const std::size_t next = std::ranges::find(_needDayRemind, true) - _needDayRemind.begin();
    const auto isListed = [&] { return next < std::min(_needDayRemind.size(), pictures->size()); };
    if (!isListed())
        co_return;
    co_await WaitCache::WaitForSeconds(0.1);
    // A newer list may have come meanwhile.
    if (!isListed())
        co_return;
    // Used up before the panel opens, so the next run takes the following picture.
    _needDayRemind[next] = false;
    PanelService::Open<MainPopPanel>(PanelLayer::PopUI, {.PopInfo = pictures.Value()[next]});
}

void MainPanel::CheckOfflineIncome() {
    SendCommand<MyCommandList::GetUserOffLineIncomeCommand>();
}

} // namespace UI
