#include "ui/home/MainPanel.h"

#include "command/SkillCommands.h"
#include "core/UIManager.h"
#include "core/tools/WaitCache.h"
#include "engine/app/Random.h"
#include "engine/audio/AudioPlayer.h"
#include "model/AnimNames.h"
#include "ui/home/NavigationPanel.h"

inline namespace UI {
namespace {

/// For skills 1 to 6: the seconds before each hit.
const std::array<std::vector<double>, 6> WaitsBeforeHits{
    {{0.8, 1.2, 0.5}, {0.8, 1.2, 0.3, 0.6}, {0.6, 0.7, 1.0, 0.6}, {0.6, 1.5, 1.0}, {0.6, 1.5, 1.0}, {0.6, 1.5, 1.0}}};

/// This boss rears up as it appears.
constexpr std::size_t Serpent = 1;

} // namespace

void MainPanel::InitAnim() {
    for (std::size_t i = 0; i < boss.size(); ++i) {
        boss[i].SetActive(i == _bossIndex);
        gameBgs.at(i).SetActive(i == _bossIndex);
    }
}

void MainPanel::SetDropSkillItems(std::vector<SkillDropData> drops) {
    std::erase_if(drops, [](const SkillDropData& drop) { return !ParseInt(drop.type); });
    _skillDropDatas = std::move(drops);
    _needShowDrop = true;
}

void MainPanel::PlaySkillAttack(int skillId) {
    if (skillId == 0)
        StartTask(ShowPlainAttack());
    else if (skillId > 0 && skillId <= std::ssize(WaitsBeforeHits))
        StartTask(ShowSkillAttack(skillId));
}

Task MainPanel::ShowPlainAttack() {
    PlayPlayerAnim(PlayerAnimName::attack);
    co_await WaitCache::WaitForSeconds(0.8);
    AudioPlayer::PlaySound("skill_1");
    skillAnim.at(0)->Rewind();
    co_await WaitCache::WaitForSeconds(0.1);
    PlayBossHit();
    PlayJinBiAnim();
}

Task MainPanel::ShowSkillAttack(int skillId) {
    AudioPlayer::PlaySound(Format("skill_{0}", skillId + 1));
    PlayPlayerAnim(PlayerAnimName::skill);
    skillAnim.at(skillId)->Rewind();
    SendCommand<MyCommandList::GetSkillInfoCommand>(1);
    skills.at(skillId - 1)->PlaySkillStartAnim();
    for (const double seconds : WaitsBeforeHits.at(skillId - 1)) {
        co_await WaitCache::WaitForSeconds(seconds);
        PlayBossHit();
    }
    co_await WaitCache::WaitForSeconds(0.4);
    boss.at(_bossIndex).PlayOnce(BossAnimName::die);
    PlaySkillDropAnim();
    co_await WaitCache::WaitForSeconds(1.2);
    DieBoss();
}

void MainPanel::PlayPlayerAnim(std::string_view animName) {
    const Skeleton figure = player.at(_playerIndex);
    figure.PlayOnce(animName, [figure] { figure.Loop(PlayerAnimName::idle); });
}

void MainPanel::PlayBossHit() {
    const Skeleton figure = boss.at(_bossIndex);
    figure.PlayOnce(BossAnimName::hit, [figure] { figure.Loop(BossAnimName::idle); });
}

void MainPanel::PlayJinBiAnim() {
    if (!std::exchange(_needShowDrop, false))
        return;
    jinBiDrop.SetActive(true);
    AudioPlayer::PlaySound("铜币掉落");
    jinBiDrop.PlayOnce("1", [coins = jinBiDrop] {
        coins.SetActive(false);
        if (auto* navigation = PanelService::Get<NavigationPanel>())
            navigation->PunchScaleCopperBtn();
    });
}

void MainPanel::PlaySkillDropAnim() {
    if (!std::exchange(_needShowDrop, false))
        return;
    const std::size_t count = std::min(_skillDropDatas.size(), skillDropItems.size());
    for (std::size_t i = 0; i < skillDropItems.size(); ++i) {
        if (i < count) {
            const SkillDropData& drop = _skillDropDatas[i];
            skillDropItems[i]->ShowItem(ItemKind::Of(drop.type), drop.configId, i, rewardRecordBtn.GetView(),
                                        i + 1 == count);
        } else {
            skillDropItems[i]->GetView().SetActive(false);
        }
    }
}

void MainPanel::DieBoss() {
    Play(Tween::Tint(boss.at(_bossIndex), Color::Clear(), 0.6).Then([this] { ShowNextBoss(); }));
}

void MainPanel::ShowNextBoss() {
    // Any but the same one again.
    _bossIndex = (_bossIndex + Random::Int(1, static_cast<int>(boss.size()) - 1)) % boss.size();
    InitAnim();
    const Skeleton& next = boss[_bossIndex];
    next.SetTint(Color::Clear());
    Play(Tween::Tint(next, Color::White(), 0.4));
    if (_bossIndex == Serpent)
        PlayBossHit();
    else
        next.Loop(BossAnimName::idle);
}

/// Hiding cuts the battle short, and what was in the air would otherwise hang there at the next show.
void MainPanel::ClearEffects() {
    jinBiDrop.SetActive(false);
    for (const Behaviour* effect : skillAnim)
        effect->GetView().SetActive(false);
    for (const Behaviour* drop : skillDropItems)
        drop->GetView().SetActive(false);
}

} // namespace UI
