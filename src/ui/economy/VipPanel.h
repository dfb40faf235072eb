#pragma once

#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"
#include "model/PlayerRecords.h"
#include "model/RewardRecords.h"

inline namespace UI {

struct VipPanelData : PanelDataBase {};

/// What each VIP level gives, which one the player has, and until when.
class VipPanel final : public PopUpPanel<VipPanelData> {
public:
    static constexpr std::string_view Name = "VipPanel";

private:
    static constexpr int Levels = 4;

    void OnOpen() override;
    void AskForLevel(int chosen);
    Task RefreshUserHourly();
    void ShowOwnLevel(const UserInfo& user);
    void ShowLevels(const std::vector<VipConfig>& configs);

    TabGroup _btnList{*this, {"vipBtn1", "vipBtn2", "vipBtn3", "vipBtn4"}};
    std::array<View, Levels> _markers{Bind("vipBtnImg1"), Bind("vipBtnImg2"), Bind("vipBtnImg3"), Bind("vipBtnImg4")};
    Text vipInfoText = Bind("vipInfoText");
    Text vipTimeText = Bind("vipTimeText");
    int vipLevel = 1;  ///< the level that is described
    std::string level; ///< the player's own, as "vip2"
};

} // namespace UI
