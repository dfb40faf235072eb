/*
 * Shows a task, its reward and one button that follows the task's status. Init writes the general
 * texts first, then the branch for the status calls ShowAction, which sets the button's text,
 * picture, ink and click. An open trial task also replaces the general texts with its own.
 */
#pragma once

#include "core/UIManager.h"
#include "core/sdk/SdkBridge.h"
#include "model/RewardRecords.h"
#include "ui/economy/GetTaskAwardPanel.h"

inline namespace UI {

/// A task, with the one button that its status calls for.
class TaskRecord final : public Behaviour {
public:
    void Init(const TaskConfig& task) {
        requestText.SetText(task.title);
        iconImg.SetSprite(task.PaysCopper() ? "Image/Common/coin_1" : "Image/Common/coin_2");
        titleText.SetText(Format("{0}{1}", task.amount, task.PaysCopper() ? "铜币" : "灵石"));

        // This test must come before the plain open one, which would match a trial task too and
        // leave its button without an action.
        if (task.IsOpen() && task.IsTrial()) {
            requestText.SetText("试玩任务");
            titleText.SetText("海量");
            ShowAction("前往", "Image/Task/btn_lan", blue, [] { SdkBridge::Instance().JumpToAD(); });
        } else if (task.IsOpen()) {
            ShowAction("未完成", "Image/Task/btn_lan", blue);
        } else if (task.IsClaimable()) {
            // The panel's data is built here and copied into the click, so the click does not need
            // the task reference after Init.
            const GetTaskAwardPanelData award{
                .TaskId = task.id, .AwardCount = task.amount, .PaysCopper = task.PaysCopper()};
            ShowAction("领取", "Image/Task/btn_hong", gray,
                       [award] { PanelService::Open<GetTaskAwardPanel>(PanelLayer::PopUI, award); });
        } else if (task.IsClaimed()) {
            ShowAction("已领取", "Image/Task/btn_hui", red);
        }
    }

private:
    /// Without an action the button is not interactable.
    void ShowAction(std::string_view text, const std::string& picture, Color ink, std::function<void()> action = {}) {
        actionBtn.SetText(text);
        actionBtn.BtnImage().SetSprite(picture);
        actionText.SetColor(ink);
        // The test for an action must run before the std::move below, after which its state is
        // unspecified. Without an action an earlier click handler is not replaced, and the button
        // is kept from use by this flag.
        actionBtn.SetInteractable(action != nullptr);
        if (action)
            actionBtn.SetClick(std::move(action));
    }

    Image iconImg = Bind("iconImg");
    Text titleText = Bind("titleText");     ///< the reward
    Text requestText = Bind("requestText"); ///< what the task asks for
    ButtonPro& actionBtn = Bind("actionBtn");
    Text actionText = Bind("actionText");
    // The inks are properties of the view, so their actual values are set there and not in this
    // class.
    Color gray = GetView().Property<Color>("gray");
    Color blue = GetView().Property<Color>("blue");
    Color red = GetView().Property<Color>("red");
};

} // namespace UI
