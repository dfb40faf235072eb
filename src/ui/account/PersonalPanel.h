/*
 * Declares a pop-up whose widgets are bound by name while the object is constructed, so they are
 * ready before OnInit can run. The upload is split into static helpers that have no `this` and so
 * cannot reach the widgets: one builds the request body, one turns the reply text into an optional
 * response, and one accepts that same optional, empty or not.
 */
#pragma once

#include "core/net/JsonHelper.h"
#include "core/widgets/PopUpPanel.h"
#include "model/AccountRecords.h"
#include "model/PlayerRecords.h"

#include <filesystem>

inline namespace UI {

struct PersonalPanelData : PanelDataBase {};

/// The personal centre: the player's card, the channel application, and the way to all that concerns the account.
class PersonalPanel final : public PopUpPanel<PersonalPanelData> {
public:
    static constexpr std::string_view Name = "PersonalPanel";

private:
    using UploadResponse = ServerResponse<UpLoadHeadData>;

    void OnInit() override;
    void OnOpen() override;

    void ShowProfile(const UserInfo& user);
    void ApplyForChannel();
    void PickAvatar();

    /// Goes past the request layer: it shows no loading mask, and a 401 logs nobody out.
    static Task UploadFile(std::filesystem::path filePath);
    // In the multipart format the boundary must not occur inside the file bytes, and the request's
    // Content-Type header has to name the same boundary.
    static std::string BuildMultipartFormData(std::string_view fileBytes, std::string_view fileName,
                                              std::string_view boundary);
    static std::optional<UploadResponse> ReadUploadResponse(std::string_view text);
    static void InvokeCompletion(const std::optional<UploadResponse>& response);

    Image headImg = Bind("headImg");
    Text nameText = Bind("nameText");
    Text idText = Bind("idText");
    Skeleton saoguang = Bind("saoguang");
    View on = Bind("on");
    Text onCountText = Bind("onCountText");
    View off = Bind("off");
    Text offCountText = Bind("offCountText");
    Text friendAnimaText = Bind("friendAnimaText");
    // A reference member must be bound in its initialiser and cannot be pointed at another button
    // later.
    ButtonPro& changeHeadBtn = Bind("changeHeadBtn");
    ButtonPro& changeNameBtn = Bind("changeNameBtn");
    ButtonPro& copyIdBtn = Bind("copyIdBtn");
    ButtonPro& buyIdBtn = Bind("buyIdBtn");
    ButtonPro& treeBtn = Bind("treeBtn");
    ButtonPro& openBtn = Bind("openBtn");
    ButtonPro& myFriendBtn = Bind("myFriendBtn");
    ButtonPro& contactBtn = Bind("contactBtn");
    ButtonPro& settingsBtn = Bind("settingsBtn");
    ButtonPro& agreementBtn = Bind("agreementBtn");
    ButtonPro& exitBtn = Bind("exitBtn");
    Job _headLoad;
};

} // namespace UI
