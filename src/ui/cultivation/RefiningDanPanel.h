/*
 * Declares the furnace screen, whose state lives in the model's alchemy record. What it keeps
 * itself is the time left, the main button's present job and the running countdown.
 */
#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"
#include "items/home/Property.h"
#include "model/AlchemyRecords.h"

inline namespace UI {

struct RefiningDanPanelData : PanelDataBase {};

/// The furnace: idle, refining or done, as the server says. Though a full screen, it grows in like a pop-up.
class RefiningDanPanel final : public PopUpPanel<RefiningDanPanelData> {
public:
    static constexpr std::string_view Name = "RefiningDanPanel";

    // Public so that SelectNumPanel can start the refining animation as soon as the server has
    // accepted the batch.
    void PlayLianzhiAnim(std::string_view animName, bool isLoop) { lianzhi.Play(animName, isLoop); }

private:
    void OnOpen() override;
    void OnMainButton();
    void OnHastened();
    void OnCollected();
    void Fill(const AlchemyInfo& info);
    void ShowState(const AlchemyInfo& info);
    void FillPills(const AlchemyInfo& info);
    // Needs both the time left and the full time, since the bar shows how much has passed.
    Task RunCountdown(std::int64_t milliseconds, int needTime);

    Skeleton lianzhi = Bind("lianzhi");
    Skeleton huajuan = Bind("huajuan");
    View refining = Bind("refining");
    Text danNumText = Bind("danNumText");
    Text refiningTimeText = Bind("refiningTimeText");
    UI::Property& Property = Bind("Property");
    ButtonPro& speedUpBtn = Bind("speedUpBtn");
    ButtonPro& refiningDanBtn = Bind("refiningDanBtn");
    View refinImg = Bind("refinImg");
    View refiningImg = Bind("refiningImg");
    View getImg = Bind("getImg");
    View upDan = Bind("upDan");
    View downDan = Bind("downDan");
    Template danBtn = Bind("danBtn");
    RowFill _pills{*this};

    // Decides which pills appear here and is also handed to SelectDanPanel, so both show the same
    // set.
    const std::vector<std::int64_t> _DanIdList{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::int64_t remainTime = 0; ///< milliseconds
    bool _isGet = false;         ///< the main button collects
    // Held so that a new state or a hastened batch can stop the old countdown.
    Job _countdown;
};

} // namespace UI
