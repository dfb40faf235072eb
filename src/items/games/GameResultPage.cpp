/*
 * Fills the result page, brings it up with a growing crest and takes it away after a countdown.
 * Init does the whole showing, and the task it starts ends in HideMe.
 */
#include "items/games/GameResultPage.h"

#include "core/tools/WaitCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/data/Format.h"
#include "items/games/RoomPlaque.h"

inline namespace UI {

void GameResultPage::Init(const GameResultData& data, const std::vector<std::string>& killNames) {
    using enum GameResultData::Outcome;
    inCountText.SetText(Shown(data.amount));
    outCountText.SetText(Shown(data.profit));
    failInText.SetText(Shown(data.amount));
    // With a status other than these three, the groups stay as the previous showing left them.
    if (data.status == Won || data.status == Lost || data.status == Absent) {
        winGroup.SetActive(data.status == Won);
        loseGroup.SetActive(data.status == Lost);
        notParticipating.SetActive(data.status == Absent);
    }
    if (data.status == Won)
        AudioPlayer::PlaySound("游戏胜利提示音效");
    ShowRoomPlaques(killRoomNameList, killNames);

    GetView().SetActive(true);
    crest.SetScale(0.5);
    Play(Tween::Scale(crest, 1, 0.3, Ease::OutBack));
    // A countdown left from an earlier Init would otherwise run on beside the new one and hide the
    // page too soon.
    StopAllTasks();
    StartTask(StartCountDown(5));
}

// Given 5, it writes 5, 4, 3, 2 and 1, a second apart, and then hides the page; given 0 or less,
// it hides the page at once.
Task GameResultPage::StartCountDown(int countDown) {
    for (; countDown > 0; --countDown) {
        countDownText.SetText(Format("{0}", countDown));
        co_await WaitCache::WaitForSeconds(1);
    }
    HideMe();
}

} // namespace UI
