/*
 * Declares the result page, which a single call fills and shows, and which a private countdown
 * hides again through the same HideMe that callers can use.
 */
#pragma once

#include "engine/scene/Views.h"
#include "model/BattleRecords.h"

inline namespace UI {

/// Shows for five seconds how a period ended for the player.
class GameResultPage final : public Behaviour {
public:
    void Init(const GameResultData& data, const std::vector<std::string>& killNames);
    void HideMe() { GetView().SetActive(false); }

private:
    Task StartCountDown(int countDown);

    View crest = Bind("crest");
    View winGroup = Bind("winGroup");
    View loseGroup = Bind("loseGroup");
    View notParticipating = Bind("notParticipating");
    Text inCountText = Bind("inCountText");
    Text outCountText = Bind("outCountText");
    Text failInText = Bind("failInText");
    Text countDownText = Bind("countDownText");
    // The number of bound images limits how many rooms can be shown; further names are dropped.
    std::vector<Image> killRoomNameList = Bind("killRoomNameList");
};

} // namespace UI
