/*
 * Declares the friends panel, whose tabs and search box feed one paged list. The tab sets the type
 * and Search supplies the code, and both go into the page requests. The inviter's block is filled
 * separately, whenever the user record changes.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "core/widgets/TabGroup.h"
#include "model/PlayerRecords.h"

inline namespace UI {

struct MyFriendPanelData : PanelDataBase {};

/// The player's inviter, invitees and their invitees.
class MyFriendPanel final : public PopUpPanel<MyFriendPanelData> {
public:
    static constexpr std::string_view Name = "MyFriendPanel";

private:
    void OnOpen() override;
    void OnInit() override;
    void ShowTab(int tab);
    void Search(const std::string& inviteCode);
    void ShowInviter(const UserInfo& user);

    View inviteInfo = Bind("inviteInfo");
    View noInvitenText = Bind("noInvitenText");
    Image handImage = Bind("handImage");
    Text inviterNameText = Bind("inviterNameText");
    Text idText = Bind("idText");
    Text qqIdText = Bind("qqIdText");
    Text wxIdText = Bind("wxIdText");
    InputField searchIdInput = Bind("searchIdInput");
    ButtonPro& copyQqBtn = Bind("copyQqBtn");
    ButtonPro& copyWxBtn = Bind("copyWxBtn");
    ButtonPro& searchBtn = Bind("searchBtn");
    ButtonPro& inviteBtn = Bind("inviteBtn");
    ButtonPro& inviteActiveBtn = Bind("inviteActiveBtn");
    // The order fixes the tab numbers: ShowTab takes 0 for direct friends and 1 for indirect ones.
    TabGroup _btnList{*this, {"directFriendBtn", "indirectFriendBtn"}};
    PagedList _list{*this, {.threshold = 0.5, .rowTemplate = "myFriendRecord"}};
    std::string _type; ///< "1" direct friends, "0" indirect ones
    // The latest load of the inviter's portrait, kept so that ShowInviter can stop it before
    // starting another.
    Job _headLoad;
};

} // namespace UI
