/*
 * Tests the settings panel and the form it opens for a name, a contact, an address, a phone number
 * or the sound. OpenForm picks the form and Press taps one of its buttons and collects the toasts.
 * From there the tests compare what was typed with the exact JSON sent, or make sure that nothing
 * was sent. Time is advanced by hand, which makes the countdown of the code button predictable.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "model/UserInfoModel.h"
#include "ui/account/SystemSettingsPanel.h"

namespace {

constexpr const char* Update = "/mp/tMember/updateInfo";
constexpr const char* SendCode = "/app/sms/sendResetMemberSms";

// Waits for the form to settle, so that its inputs can be used at once.
void OpenForm(Game& game, const std::string& entry) {
    game.Open<SystemSettingsPanel>();
    game.Tap("SystemSettingsPanel/" + entry);
    game.Settle();
}

/// Gives the toasts that follow.
std::vector<std::string> Press(Game& game, const std::string& button) {
    // The panel's name keeps the tap apart from buttons of the same name in the settings panel
    // behind the form.
    game.Tap("UserActionPanel/" + button);
    game.Advance(0.6);
    return game.TakeToasts();
}

TEST(Settings, SaveOneFieldCutToItsLimit) {
    // The body is what must be sent. The nickname loses its space, digit and "<", and the limits
    // are 8 characters for it, 11 for QQ and 15 for WeChat.
    const struct {
        const char *entry, *title, *input, *typed, *body;
    } cases[]{
        {"nameBtn", "修改昵称", "nickNameInput", "a 1云<b", R"({"nickName":"a\u4E91b"})"},
        {"nameBtn", "修改昵称", "nickNameInput", "abcdefghi", R"({"nickName":"abcdefgh"})"},
        {"qqBtn", "设置QQ", "qqInput", "123456789012", R"({"qq":"12345678901"})"},
        {"wxBtn", "设置微信", "wxInput", "wx_4567890123456", R"({"wx":"wx_456789012345"})"},
    };
    for (const auto& [entry, title, input, typed, body] : cases) {
        SCOPED_TRACE(typed);
        Game game;
        game.wire.Answer(Update);
        OpenForm(game, entry);
        EXPECT_EQ(game.TextOf("UserActionPanel/titleText"), title);
        // Blank text is refused, and the form stays open for the real entry.
        game.Type(input, "  ");
        EXPECT_THAT(Press(game, "saveBtn"), ElementsAre("请填写正确信息"));

        game.Type(input, typed);
        game.Tap("saveBtn"); // a double tap counts once
        EXPECT_THAT(Press(game, "saveBtn"), ElementsAre("修改成功！"));
        // One update in spite of two taps, followed by a fresh read of the user.
        EXPECT_THAT(game.wire.Paths(), ElementsAre(Update, "/mp/tMember/info"));
        EXPECT_THAT(game.wire.Bodies(Update), ElementsAre(body));
        EXPECT_FALSE(game.IsShown("UserActionPanel"));
    }
}

TEST(Settings, StayOpenAfterARefusal) {
    for (const std::string field : {"qq", "wx"}) {
        Game game;
        game.wire.Refuse(Update, "已被占用");
        OpenForm(game, field + "Btn");
        game.Type(field + "Input", "12345");
        EXPECT_THAT(Press(game, "saveBtn"), ElementsAre("已被占用"));
        // After a refusal the QQ form can be saved again at once, while the WeChat form's button
        // stays disabled.
        EXPECT_EQ(game.IsInteractable("saveBtn"), field == "qq");
    }
}

TEST(Settings, FillInTheStoredAddressUncut) {
    Game game;
    // The stored phone number has 13 characters, more than a mobile number's 11, and must survive
    // being filled in. The blank address is shown as empty.
    GetModel<UserInfoModel>().UserInfoDate.Set({.consignee = "Li", .consigneePhone = "0571-88886666", .address = " "});
    OpenForm(game, "infoBtn");
    EXPECT_EQ(game.TextOf("consigneeAddressInput"), "");
    EXPECT_THAT(Press(game, "saveBtn"), ElementsAre("请填写正确信息"));

    game.Type("consigneeAddressInput", "West Lake");
    Press(game, "saveBtn");
    EXPECT_THAT(game.wire.Bodies(Update),
                ElementsAre(R"({"consignee":"Li","consigneePhone":"0571-88886666","address":"West Lake"})"));
}

TEST(Settings, SendTheAddressLetterForLetter) {
    Game game;
    // U+FEFF is invisible but is not white space here, so it must be kept.
    GetModel<UserInfoModel>().UserInfoDate.Set({.consignee = "\uFEFFLi", .consigneePhone = "0571-88886666"});
    OpenForm(game, "infoBtn");
    EXPECT_EQ(game.TextOf("consigneeNameInput"), "\uFEFFLi");
    // Tried at the start, in the middle and alone. The second text is raw, so it holds the JSON
    // escapes as they are sent.
    for (const auto& [typed, sent] : {std::pair{"\uFEFF杭州", R"(\uFEFF\u676D\u5DDE)"},
                                      {"杭\uFEFF州", R"(\u676D\uFEFF\u5DDE)"},
                                      {"\uFEFF", R"(\uFEFF)"}}) {
        // Forgets the earlier rounds, so that Bodies holds just this round's request.
        game.wire.Forget();
        game.Type("consigneeAddressInput", typed);
        EXPECT_EQ(game.TextOf("consigneeAddressInput"), typed);
        Press(game, "saveBtn");
        // The doubled braces are literal ones for Format, and {0} takes the escaped address.
        EXPECT_THAT(game.wire.Bodies(Update),
                    ElementsAre(Format(R"({{"consignee":"\uFEFFLi","consigneePhone":"0571-88886666","address":"{0}"}})",
                                       sent)));
    }
    game.Type("consigneeAddressInput", "\uFEFF杭州西湖区");
    game.Photograph("UserActionPanel-address");
}

TEST(Settings, TakeWhiteSpaceOfEveryScriptForNothing) {
    // Each entry has at least one field of nothing but white space. The address form comes twice,
    // so that the phone number is also tried as the one blank field.
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> forms{
        {"wxBtn", {{"wxInput", "\u3000\u3000"}}},
        {"qqBtn", {{"qqInput", "\u00A0\u2003"}}},
        {"infoBtn",
         {{"consigneeNameInput", "\u3000"},
          {"consigneePhoneInput", "13800138000"},
          {"consigneeAddressInput", "\u00A0"}}},
        {"infoBtn",
         {{"consigneeNameInput", "李"},
          {"consigneePhoneInput", "\u2028\u0085\u205F"},
          {"consigneeAddressInput", "杭州"}}},
        {"phoneBtn", {{"phoneNumberInput", "13800138000"}, {"getVerifyCodeInput", "\u202F\u1680\u2029"}}},
    };
    for (const auto& [entry, typed] : forms) {
        SCOPED_TRACE(typed.back().second);
        Game game;
        OpenForm(game, entry);
        for (const auto& [input, text] : typed)
            game.Type(input, text);
        EXPECT_THAT(Press(game, "saveBtn"), ElementsAre("请填写正确信息"));
        EXPECT_THAT(game.wire.Sent(), IsEmpty());
        // A refused entry must leave the button usable for another try.
        EXPECT_TRUE(game.IsInteractable("saveBtn"));
    }

    // Asking for a code checks the phone number separately from saving, so it gets its own case.
    Game game;
    OpenForm(game, "phoneBtn");
    game.Type("phoneNumberInput", "\u3000\u00A0");
    EXPECT_THAT(Press(game, "getVerifyCodeBtn"), ElementsAre("请填写手机号"));
    EXPECT_THAT(game.wire.Sent(), IsEmpty());
}

TEST(Settings, SendACodeToAValidPhoneOnceAMinute) {
    Game game;
    OpenForm(game, "phoneBtn");
    EXPECT_THAT(Press(game, "getVerifyCodeBtn"), ElementsAre("请填写手机号"));
    game.Advance(2.25); // the toast covers the input
    game.Type("phoneNumberInput", "12800138000");
    EXPECT_THAT(Press(game, "getVerifyCodeBtn"), ElementsAre("请输入有效的手机号。"));
    EXPECT_THAT(game.wire.Sent(), IsEmpty());

    game.Advance(2.25);
    // The twelfth digit is cut by the input, which leaves a valid number.
    game.Type("phoneNumberInput", "138001380009");
    // A refused request must not start the countdown, so the next press can follow directly.
    game.wire.Refuse(SendCode, "发送失败");
    EXPECT_THAT(Press(game, "getVerifyCodeBtn"), ElementsAre("发送失败"));
    game.wire.Answer(SendCode);
    EXPECT_THAT(Press(game, "getVerifyCodeBtn"), ElementsAre("发送验证码成功"));
    // Press has already let 0.6 seconds pass, and the rest is rounded up: 59.4 shows as 60.
    EXPECT_EQ(game.TextOf("getVerifyCodeBtn"), "60");

    // Now 59.6 seconds have passed, so 0.4 is left and shows as 1. One more second ends the wait.
    game.Advance(59);
    EXPECT_EQ(game.TextOf("getVerifyCodeBtn"), "1");
    EXPECT_FALSE(game.IsInteractable("getVerifyCodeBtn"));
    game.Advance(1);
    EXPECT_EQ(game.TextOf("getVerifyCodeBtn"), "获取验证码");
    EXPECT_TRUE(game.IsInteractable("getVerifyCodeBtn"));
    EXPECT_THAT(Press(game, "saveBtn"), ElementsAre("请填写正确信息")) << "no code yet";
}

TEST(Settings, KeepEachSoundSwitchOverARestart) {
    for (const bool isMusic : {true, false}) {
        // Declared outside the inner block, so the saved settings outlast the first game.
        const TempFolder data;
        // Checks both volumes and both pictures, so a switch that also moved the other one would
        // fail.
        const auto expectOnlyThatOneOff = [isMusic](const Game& game) {
            EXPECT_EQ(game.audio.musicVolume, isMusic ? 0 : 1);
            EXPECT_EQ(game.audio.soundVolume, isMusic ? 1 : 0);
            EXPECT_EQ(game.PictureOf("musicBtn"), isMusic ? "Image/Common/off" : "Image/Common/on");
            // The longer path is needed because the settings panel has a soundBtn as well.
            EXPECT_EQ(game.PictureOf("soundSetting/soundBtn"), isMusic ? "Image/Common/on" : "Image/Common/off");
        };
        {
            Game game({.dataFolder = data.Path()});
            OpenForm(game, "soundBtn");
            EXPECT_FALSE(game.IsShown("saveBtn"));
            Press(game, isMusic ? "musicBtn" : "soundBtn");
            expectOnlyThatOneOff(game);
        }
        // The first game is gone by now, so the state can come only from the data folder.
        Game restarted({.dataFolder = data.Path()});
        OpenForm(restarted, "soundBtn");
        expectOnlyThatOneOff(restarted);
    }
}

} // namespace
