/*
 * Walks through the player's account as a signed-in user: the personal card, the settings, and
 * last the weather panel. TapAndWait carries nearly every step, and FillIn uses it to save each
 * form of UserActionPanel. Results are read from the labels, the fake device, the audio and the
 * local server. Each part returns to the panel it started from, because the next tap needs that
 * panel on top.
 */
#include "engine/data/Files.h"
#include "tour/Tours.h"
#include "ui/account/WeatherPanel.h"

namespace {

/// Waits for what follows, a toast included, so that none is in the next photograph.
void TapAndWait(Game& game, const std::string& path) {
    game.Tap(path);
    game.Settle();
    game.AdvanceUntil([&] { return !game.IsShown("TopUI/contentText"); });
}

// Expects the form to be open already. The map hands over the inputs in the order of their names,
// not as written, so no field may depend on another being filled first. That the form is gone
// after saving is the sign that the save was accepted.
void FillIn(Game& game, const std::string& photograph, const std::map<std::string, std::string>& inputs) {
    for (const auto& [input, text] : inputs)
        game.Type(input, text);
    game.Photograph(photograph);
    TapAndWait(game, "UserActionPanel/saveBtn");
    EXPECT_FALSE(game.IsShown("UserActionPanel")) << photograph;
}

// The temporary folder has to live until the game has read the picked picture, so it stays in
// scope for the whole function. A failed ASSERT leaves only this function, and the tour goes on.
void ChangeTheCard(Game& game) {
    const TempFolder pictures;
    game.device.gallery.picked = pictures.Path() / "portrait.png";
    ASSERT_TRUE(WriteFile(game.device.gallery.picked, Sprite::Load("Image/Common/head").EncodePng()));
    TapAndWait(game, "changeHeadBtn");

    TapAndWait(game, "changeNameBtn");
    FillIn(game, "UserActionPanel", {{"nickNameInput", "青云散人"}});
    EXPECT_EQ(game.TextOf("PersonalPanel/nameText"), "青云散人");

    TapAndWait(game, "copyIdBtn");
    // The clipboard gets the whole label, with its "ID: " in front, not the bare number.
    EXPECT_EQ(game.device.clipboard, game.TextOf("PersonalPanel/idText"));
    EXPECT_THAT(game.device.clipboard, testing::MatchesRegex("ID: [0-9]+"));
}

void ChangeTheSettings(Game& game, LocalServer& server) {
    TapAndWait(game, "qqBtn");
    FillIn(game, "UserActionPanel-qq", {{"qqInput", "20260301"}});
    TapAndWait(game, "SystemSettingsPanel/wxBtn");
    FillIn(game, "UserActionPanel-wx", {{"wxInput", "qingyun_88"}});
    EXPECT_EQ(game.TextOf("qqNumText"), "20260301");
    EXPECT_EQ(game.TextOf("wxNumText"), "qingyun_88");
    game.Photograph("SystemSettingsPanel");

    TapAndWait(game, "phoneBtn");
    // The number goes in before FillIn, since the server has a code to read only after the button
    // has asked for one for that number.
    game.Type("phoneNumberInput", "13900001111");
    TapAndWait(game, "getVerifyCodeBtn");
    FillIn(game, "UserActionPanel-phone", {{"getVerifyCodeInput", server.ReadSmsCode("13900001111")}});
    TapAndWait(game, "SystemSettingsPanel/infoBtn");
    FillIn(game, "UserActionPanel-address",
           {{"consigneeNameInput", "李青云"},
            {"consigneePhoneInput", "13900002222"},
            {"consigneeAddressInput", "杭州市西湖区灵隐路1号"}});
    // Asks the server itself, so that a label changed only on the screen would not pass.
    const Json stored = server.Get("/mp/tMember/info")["data"];
    EXPECT_EQ(stored["phone"].Text(), "13900001111");
    EXPECT_EQ(stored["address"].Text(), "杭州市西湖区灵隐路1号");

    TapAndWait(game, "SystemSettingsPanel/soundBtn");
    TapAndWait(game, "musicBtn");
    EXPECT_EQ(game.audio.musicVolume, 0);
    game.Photograph("UserActionPanel-audio");
    // The second tap turns the music back on, so the tour leaves the volume at 1 as the check
    // below expects.
    TapAndWait(game, "musicBtn");
    EXPECT_EQ(game.audio.musicVolume, 1);
    TapAndWait(game, "UserActionPanel/closeBtn");
}

} // namespace

void TourAccount(Game& game, LocalServer& server) {
    TapAndWait(game, "MainPanel/userInfoBtn");
    game.Photograph("PersonalPanel");
    ChangeTheCard(game);
    TapAndWait(game, "contactBtn");
    EXPECT_THAT(game.device.openedUrls, Contains(HasSubstr("/chat.html?")));
    TapAndWait(game, "PersonalPanel/agreementBtn");
    TapAndWait(game, "dealPanel/closeBtn");

    TapAndWait(game, "settingsBtn");
    ChangeTheSettings(game, server);
    TapAndWait(game, "SystemSettingsPanel/closeBtn");
    TapAndWait(game, "PersonalPanel/closeBtn");

    game.Open<WeatherPanel>();
    EXPECT_THAT(game.Texts("WeatherPanel"), ElementsAre("今日天气", "杭州", "多云", "23 °C"));
    game.Photograph("WeatherPanel");
    PanelService::Close<WeatherPanel>();
    game.Settle();
}

TEST(Tour, Account) {
    LocalServer server;
    Game game(server);
    GoHome(game);
    TourAccount(game, server);
}
