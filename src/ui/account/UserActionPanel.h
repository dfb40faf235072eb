#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

enum class UserActionType { None, ChangeNickName, SetQq, SetWx, ChangePhone, SetAddress, SetAudio };

struct UserActionPanelData : PanelDataBase {
    UserActionType ActionType = UserActionType::None;
};

/// The one form behind every entry of the settings. It shows the rows that its action needs.
class UserActionPanel final : public PopUpPanel<UserActionPanelData> {
public:
    static constexpr std::string_view Name = "UserActionPanel";

    static void OpenFor(UserActionType actionType);

private:
    void OnInit() override;
    void OnOpen() override;
    void OnStart() override;

    void Reset();
    void Init(UserActionType actionType);
    void ShowRows(std::string_view title, const std::vector<View>& rows);
    /// `save` runs only when none of the inputs is blank.
    void OnSave(std::vector<InputField> inputs, std::function<void()> save);
    void InitAddress();
    void InitAudio();
    void ShowSwitches();

    void RequestCode();
    void OnCodeSent();
    Task StartCountDown();
    void SetButtonNormal();

    /// Both give what to tell the player, or the empty text when all is well.
    static std::string_view GetVerifyCheck(std::string_view phone);
    static std::string_view CheckEmpty(const std::vector<InputField>& inputs);

    Text titleText = Bind("titleText");
    InputField nickNameInput = Bind("nickNameInput");
    InputField qqInput = Bind("qqInput");
    InputField wxInput = Bind("wxInput");
    View phoneNumber = Bind("phoneNumber");
    InputField phoneNumberInput = Bind("phoneNumberInput");
    View verifyCode = Bind("verifyCode");
    InputField getVerifyCodeInput = Bind("getVerifyCodeInput");
    ButtonPro& getVerifyCodeBtn = Bind("getVerifyCodeBtn");
    View consigneeName = Bind("consigneeName");
    InputField consigneeNameInput = Bind("consigneeNameInput");
    View consigneePhone = Bind("consigneePhone");
    InputField consigneePhoneInput = Bind("consigneePhoneInput");
    View consigneeAddress = Bind("consigneeAddress");
    InputField consigneeAddressInput = Bind("consigneeAddressInput");
    View musicSetting = Bind("musicSetting");
    ButtonPro& musicBtn = Bind("musicBtn");
    View soundSetting = Bind("soundSetting");
    ButtonPro& soundBtn = Bind("soundBtn");
    ButtonPro& saveBtn = Bind("saveBtn");
    Job _countDown;
};

} // namespace UI
