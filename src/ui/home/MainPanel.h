#pragma once

#include "core/widgets/HeadControl.h"
#include "core/widgets/ImageFrameAnimation.h"
#include "engine/panel/PanelBase.h"
#include "items/home/Announcement.h"
#include "items/home/Property.h"
#include "items/home/Skill.h"
#include "items/home/SkillDropItem.h"
#include "model/PlayerRecords.h"
#include "model/PushRecords.h"

inline namespace UI {

struct MainPanelData : PanelDataBase {};

/// The home screen: the player's growth, the buttons that lead to most features, and the battle. The server decides
/// the battle; MainPanelBattle.cpp only acts out what it pushes.
class MainPanel final : public Panel<MainPanelData> {
public:
    static constexpr std::string_view Name = "MainPanel";

    enum class Bar { Experience, Strength, SpiritPower };

    // For the pushes.
    void SetProperty(Bar type, int cur, int max);
    void SetAutoAttackBtnStyle(bool isOpen) { openAutoAttackBtn.SetIsChoose(isOpen); }
    void SetNeedDropItem() { _needShowDrop = true; }
    void SetDropSkillItems(std::vector<SkillDropData> drops);
    /// 0 is the plain attack, and 1 to 6 are the skills. Any other id is skipped.
    void PlaySkillAttack(int skillId);

    // For each new connection.
    void InitAnim();
    void CheckOfflineIncome();

private:
    void OnInit() override;
    void OnOpen() override;
    void OnShow() override;
    void OnHide() override;
    void OnApplicationPause(bool isPaused);

    void AddListen();
    void AddEvent();
    void ShowUser(const UserInfo& user);
    void ShowLevel(const UserLevelInfo& level);
    void ArmDailyPopUps();
    Task ShowMainPop();

    Task ShowPlainAttack();
    Task ShowSkillAttack(int skillId);
    void PlayPlayerAnim(std::string_view animName);
    void PlayBossHit();
    void PlayJinBiAnim();
    void PlaySkillDropAnim();
    void DieBoss();
    void ShowNextBoss();
    void ClearEffects();

    HeadControl& Head = Bind("Head");
    Text vipText = Bind("vipText");
    Text levelText = Bind("levelText");
    Image levelImg = Bind("levelImg");
    Property& exeProperty = Bind("exeProperty");
    Property& powerProperty = Bind("powerProperty");
    Property& mpProperty = Bind("mpProperty");
    Announcement& _marquee = Bind("Announcement");
    ButtonPro& openAutoAttackBtn = Bind("openAutoAttackBtn");
    ButtonPro& rewardRecordBtn = Bind("rewardRecordBtn");
    Skeleton vip = Bind("vip");
    Skeleton baoxiangsaoguang = Bind("baoxiangsaoguang");
    Skeleton huomiao = Bind("huomiao");

    std::vector<Skeleton> player = Bind("player");
    std::vector<Skeleton> boss = Bind("boss");
    std::vector<View> gameBgs = Bind("gameBgs");
    std::vector<Skill*> skills = Bind("skills");
    std::vector<ImageFrameAnimation*> skillAnim = Bind("skillAnim");
    std::vector<SkillDropItem*> skillDropItems = Bind("skillDropItems");
    Skeleton jinBiDrop = Bind("jinBiDrop");

    std::size_t _bossIndex = 0;
    std::size_t _playerIndex = 0;
    /// The daily pop-ups that are still to show today.
    std::array<bool, 3> _needDayRemind{};
    /// The next plain hit spends it on coins, or the next kill on `_skillDropDatas`.
    bool _needShowDrop = false;
    std::vector<SkillDropData> _skillDropDatas;
};

} // namespace UI
