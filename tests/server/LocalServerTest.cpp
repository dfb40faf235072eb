/*
 * Sends requests to a LocalServer and checks its answers together with what they do to the
 * player's goods and stones. The fixture's Do and Refusal post a request and insist on success or
 * failure, handing back the data or the message, while Read fetches by GET. Tests take a reading
 * first and compare later ones with it, so they do not depend on the starting amounts. Time moves
 * through server.Advance, counted in seconds. The new player's test starts its own server with
 * another option and uses no fixture.
 */
#include "harness/LocalServer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A refusal is told by this flag and not by the HTTP status, which is 200 for refused requests
// too.
bool Succeeded(const Json& envelope) {
    return envelope["isSuccess"].As<bool>();
}

class LocalServerTest : public testing::Test {
protected:
    /// The data of a request that must succeed.
    Json Do(const std::string& path, const Json& body = Json::Object()) {
        const Json envelope = server.Post(path, body);
        // A failed expectation does not stop the test, so the path and the server's message are
        // printed to explain what follows.
        EXPECT_TRUE(Succeeded(envelope)) << path << ": " << envelope["msg"].Text();
        return envelope["data"];
    }

    std::string Refusal(const std::string& path, const Json& body = Json::Object()) {
        const Json envelope = server.Post(path, body);
        EXPECT_FALSE(Succeeded(envelope)) << path;
        return envelope["msg"].Text();
    }

    Json Read(const std::string& path) { return server.Get(path)["data"]; }
    // The filter is taken by value, so adding the page fields leaves the caller's object alone.
    Json FirstPage(const std::string& path, Json filter) { return Do(path, filter.Set("current", 1).Set("size", 10)); }
    Decimal Stones() { return Read("/mp/tMember/info")["gemstone"].As<Decimal>(); }

    /// `tab` is "0" for a material and "1" for a pill.
    int Held(const char* tab, int id) {
        return Do("/mark/memberWantRemaining", {{"id", std::to_string(id)}, {"type", tab}}).As<int>();
    }

    // "0" in isMy lists the player's own orders and "1" the offers to buy from, as the market test
    // uses them.
    static Json Orders(const char* isMy) { return {{"isMy", isMy}, {"type", "0"}, {"status", ""}, {"configId", 1}}; }

    LocalServer server;
};

TEST_F(LocalServerTest, OnlyAnIssuedTokenOpensTheGame) {
    const std::string token = server.Token();
    EXPECT_EQ(server.Send("/mp/tMember/info", {}, token).status, 200);
    EXPECT_EQ(server.Send("/mp/tMember/info", {}, "").status, 401);
    // One added character is enough to make an issued token invalid.
    EXPECT_EQ(server.Send("/mark/selectIndex", R"({"type":""})", token + "0").status, 401);
    EXPECT_EQ(server.Send("/mp/baseConfig/getTaskPageList", R"({"current":1,"size":10,"type":"0"})", "").status, 401);
    // Notices are served without a token, unlike the task list above.
    EXPECT_EQ(server.Send("/mp/baseConfig/getNoticePageList", R"({"current":1,"size":10})", "").status, 200);
    Do("/dev/revokeTokens");
    // The token that gave 200 at the top now gives 401, so revoking reaches tokens already handed
    // out.
    EXPECT_EQ(server.Send("/mp/tMember/info", {}, token).status, 401);
}

TEST_F(LocalServerTest, KeepsItsKeysPrivateAndServesThePicturesItNames) {
    // Both key files lie beside the settings file. The comparison is exact: a further permission
    // for group or others fails it, and so does a missing one for the owner.
    for (const char* key : {"tls.key", "signing.key"})
        EXPECT_EQ(fs::status(server.SettingsFile().replace_filename(key)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);

    std::string text;
    std::getline(std::ifstream(server.SettingsFile()), text);
    const std::string origin = Json::Parse(text)["apiBase"].Text();
    for (const std::string& url :
         {Read("/mp/tMember/info")["headImage"].Text(), Read("/mp/baseConfig/platformPopInfo")[0]["picUrl"].Text()}) {
        // An assertion, because the substr below cuts off the origin by its length and makes sense
        // only if the url starts with it.
        ASSERT_TRUE(url.starts_with(origin)) << url;
        EXPECT_EQ(server.Send(url.substr(origin.size()), {}, "").status, 200) << url;
    }
}

TEST_F(LocalServerTest, ABadRequestIsRefusedAndChangesNothing) {
    // The bodies range from broken JSON and a number sent as a string to amounts that are negative
    // or too large, a misspelt or unknown receiver and an array in place of an object.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/mp/tMember/beansToGemstone", R"({"gemstone":)"},
        {"/mp/tMember/beansToGemstone", R"({"gemstone":"100"})"},
        {"/mp/tMember/beansToGemstone", R"({"gemstone":-100})"},
        {"/mp/tMember/beansToGemstone", R"({"gemstone":99999999})"},
        {"/mp/tMember/updateInfo", R"({"nickName":"new","qq":7})"},
        {"/mp/tMember/transferGemstone", R"({"inviteCode":"nobody","num":10,"remark":""})"},
        {"/mark/want", R"({"id":1,"num":1,"price":-5,"type":"0"})"},
        {"/mark/want", R"({"id":28,"num":1,"price":5,"type":"0"})"},
        {"/mp/tMemberAlchemy/alchemy", R"({"id":1,"num":99})"},
        {"/lottery2/lottys", "[]"},
    };
    // The whole record is compared as text, so a change to one field of it would show, such as a
    // nickName saved although the qq beside it was refused.
    const std::string before = Read("/mp/tMember/info").Dump();
    for (const auto& [path, body] : cases) {
        const auto answer = server.Send(path, body, server.Token());
        EXPECT_EQ(answer.status, 200) << body;
        EXPECT_FALSE(Succeeded(Json::Parse(answer.body))) << body;
    }
    EXPECT_EQ(Read("/mp/tMember/info").Dump(), before);
}

TEST_F(LocalServerTest, TheMarketHoldsWhatAnOrderOffersAndChargesTheSeller) {
    const Decimal stones = Stones();
    const int herbs = Held("0", 1);

    Do("/mark/consign", {{"id", 1}, {"num", 5}, {"price", 0.80_m}, {"type", "0"}});
    // The five herbs leave the stock when the order is placed, not when they are sold.
    EXPECT_EQ(Held("0", 1), herbs - 5);
    server.Advance(60);
    const Json own = FirstPage("/mark/getConsignPageList", Orders("0"))["records"][0];
    // Within the minute two of the five were sold.
    EXPECT_EQ(own["remaining"].As<int>(), 3);
    Do("/mark/cancelConsign", {{"id", own["id"]}});
    EXPECT_EQ(Refusal("/mark/cancelConsign", {{"id", own["id"]}}), "订单已结束");
    // Cancelling returns the three unsold herbs: herbs - 5 + 3 = herbs - 2. The refused second
    // cancel returns nothing more.
    EXPECT_EQ(Held("0", 1), herbs - 2);
    // Two herbs at 0.80 make 1.60, of which the seller gets 1.52; the charge of 0.08 is 5 percent.
    EXPECT_EQ(Stones(), stones + 1.52_m);

    const Json offer = FirstPage("/mark/getConsignPageList", Orders("1"))["records"][0];
    Do("/mark/buyConsign", {{"id", offer["id"]}, {"num", 2}});
    EXPECT_EQ(Held("0", 1), herbs);
    // The buyer pays the plain price for both herbs, with no charge on top.
    EXPECT_EQ(Stones(), stones + 1.52_m - 2 * offer["price"].As<Decimal>());
}

TEST_F(LocalServerTest, ARefiningRunsDownWithTheClock) {
    const int pills = Held("1", 1);
    Do("/mp/tMemberAlchemy/alchemy", {{"id", 1}, {"num", 2}});
    server.Advance(39.5);
    // Two pills take 40 seconds, so after 39.5 there are 500 milliseconds left, and collecting is
    // still refused.
    EXPECT_EQ(Read("/mp/tMemberAlchemy/alchemyInfo")["times"].As<int>(), 500);
    EXPECT_EQ(Refusal("/mp/tMemberAlchemy/receivePill"), "丹药尚未炼成");
    server.Advance(0.5);
    Do("/mp/tMemberAlchemy/receivePill");
    EXPECT_EQ(Held("1", 1), pills + 2);
    // Collecting sets the status back to "0" as well as adding the two pills.
    EXPECT_EQ(Read("/mp/tMemberAlchemy/alchemyInfo")["status"].Text(), "0");
}

TEST_F(LocalServerTest, AHungryPetLaysNoMoreUntilItIsFed) {
    const auto eggs = [this] { return Read("/mp/tMemberAnimal/animalInfo")[0]["num"].As<int>(); };
    server.Advance(3600);
    // Empties the nest, so that eggs counted later were laid after this point.
    Do("/mp/tMemberAnimal/receiveEgg", {{"id", 1}});
    server.Advance(3600);
    Do("/mp/tMemberAnimal/supplement", {{"id", 1}, {"num", 1}});
    // Food given after the hungry hour does not make up for it: laying starts again from the
    // feeding, with three eggs in the next 60 seconds.
    EXPECT_EQ(eggs(), 0);
    server.Advance(60);
    EXPECT_EQ(eggs(), 3);
}

TEST_F(LocalServerTest, ADailyTaskPaysOnceADay) {
    const Json signInTask{{"id", 3}, {"isDouble", "0"}};
    for (int day = 0; day < 2; ++day) {
        // On the second day this also proves the reset: the message is again that the condition is
        // not met, not that the reward was taken.
        EXPECT_EQ(Refusal("/mp/tMember/receiveTask", signInTask), "尚未达成领取条件");
        Do("/mp/tMember/sign", {{"isDouble", "1"}});
        // Read after signing in, so that only the task's own 4 stones are measured.
        const Decimal stones = Stones();
        Do("/mp/tMember/receiveTask", signInTask);
        EXPECT_EQ(Refusal("/mp/tMember/receiveTask", signInTask), "奖励已领取");
        EXPECT_EQ(Stones(), stones + 4);
        server.Advance(24 * 3600);
    }
}

TEST(LocalServerNewPlayer, IsVerifiedByTheCodeOnTheConsole) {
    LocalServer server({"--new-player"});
    Json form{{"realName", "李青云"},   {"idCardNo", "110101199001010015"},
              {"phone", "13800000001"}, {"smsCode", "000000"},
              {"address", ""},          {"inviteCode", ""}};
    // The code is asked for before the first attempt, so that attempt fails on its wrong code and
    // not for want of one.
    server.Post("/app/sms/sendAuthMemberSms", {{"member", form["phone"]}});
    EXPECT_FALSE(Succeeded(server.Post("/mp/tMember/authentication", form)));
    EXPECT_NE(server.Get("/mp/tMember/info")["data"]["isAuth"].Text(), "2");

    // The same form passes once the code read from the server replaces the wrong one, so the other
    // fields were not what held it back.
    EXPECT_TRUE(
        Succeeded(server.Post("/mp/tMember/authentication", form.Set("smsCode", server.ReadSmsCode("13800000001")))));
    EXPECT_EQ(server.Get("/mp/tMember/info")["data"]["isAuth"].Text(), "2");
}

} // namespace
