/*
 * Plays the mail list and the gem gift against canned server answers, and checks both what the
 * panels show and what they send. A test queues an answer for a path on the wire, opens the panel,
 * taps or types, and lets the game settle before it reads texts, toasts or request bodies. Forget
 * clears the log of requests, so the bodies compared later start from that point. The gift tests
 * set the minimum and the fee in the mail model themselves.
 */
#include "core/OmbrelApp.h"
#include "harness/Game.h"
#include "model/MailModel.h"
#include "ui/social/EmailPanel.h"
#include "ui/social/WhiteEmailPanel.h"

namespace {

constexpr auto Mails = "/mp/tMember/getMailPageList";
constexpr auto Collect = "/mp/tMember/receiveMail";
constexpr auto Gift = "/mp/tMember/transferGemstone";

// One answer of three rows serves both tabs. The received tab names the sender's code and the sent
// tab the accepter's, and both codes must appear letter for letter, tags included. The third row
// has an unknown type and an unknown status, and each of them raises its own toast.
TEST(Mail, RowsShowTheirGiftAndObeyNoTagInAnId) {
    Game game;
    game.wire.Answer(Mails, Page(R"([
        {"senderId": -1, "type": "0", "status": "0", "configTitle": "灵石", "amount": 12.50, "remark": "薄礼", "createTime": "昨日"},
        {"senderInviteCode": "<size=90>7", "acceptInviteCode": "</b>8", "type": "3", "configId": 2, "status": "1"},
        {"type": "9", "status": "9"}])"_json,
                                 3));
    game.Open<EmailPanel>();
    EXPECT_THAT(game.Texts("getEmailRecord[0]"), ElementsAre("灵石*12.50", "系统赠送", "昨日", "薄礼", "领取"));
    EXPECT_EQ(game.PictureOf("getEmailRecord[0]/img"), "Image/Common/coin_2");
    // The picture's name joins the row's type and configId: type 3 with configId 2 gives 3_2.
    EXPECT_EQ(game.PictureOf("getEmailRecord[1]/img"), "Image/material/3_2");
    EXPECT_EQ(game.TextOf("getEmailRecord[1]/idText"), "好友(ID:<size=90>7)赠送");
    EXPECT_EQ(game.TextOf("getEmailRecord[1]/getBtn"), "已领取");
    EXPECT_FALSE(game.IsInteractable("getEmailRecord[1]/getBtn"));
    EXPECT_THAT(game.TakeToasts(), ElementsAre("邮件类型错误，请联系管理员！", "邮件状态错误，请联系管理员！"));

    game.Tap("outBoxBtn");
    game.Settle();
    EXPECT_EQ(game.TextOf("sendEmailRecord[1]/idText"), "赠送好友(ID:</b>8)");
    EXPECT_FALSE(game.IsShown("getBtn"));
}

// Four requests are expected. The search asks for page 1, the scroll for page 2, and collecting
// starts again at page 1, all three with the same code; the other tab then sends type 1 with an
// empty code. The box keeps seven characters, so 123456789 goes out as 1234567.
TEST(Mail, PagesAndCollectingKeepTheSearchAndATabDropsIt) {
    Game game;
    game.wire.Answer(Mails, Page(R"([{"id": 5, "type": "1", "status": "0"}])"_json, 25, 0));
    game.wire.Answer(Collect);
    game.Open<EmailPanel>();
    game.wire.Forget();
    game.Type("IdInput", "123456789");
    game.Tap("searchBtn");
    game.Settle();
    game.ScrollPastEnd("Scroll");
    game.Settle();
    // Each page is answered with the same single mail, so two rows mean that page 2 was appended,
    // and one row after collecting means that the list was replaced.
    EXPECT_EQ(game.Count("getEmailRecord"), 2);
    game.Tap("getEmailRecord[0]/getBtn");
    game.Settle();
    EXPECT_EQ(game.Count("getEmailRecord"), 1);
    EXPECT_THAT(game.wire.Bodies(Collect), ElementsAre(R"({"id":5,"type":"1"})"));
    game.Advance(2.5);

    game.wire.Answer(Mails, Page(Json::Array(), 0));
    game.Tap("outBoxBtn");
    game.Settle();
    game.Photograph("EmailPanel-empty");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("领取成功", "没有查询到邮件"));
    EXPECT_TRUE(game.Find("Scroll").Property<bool>("empty"));
    EXPECT_THAT(game.Texts("Scroll"), IsEmpty());
    EXPECT_THAT(game.wire.Bodies(Mails), ElementsAre(R"({"type":"0","inviteCode":"1234567","size":10,"current":1})",
                                                     R"({"type":"0","inviteCode":"1234567","size":10,"current":2})",
                                                     R"({"type":"0","inviteCode":"1234567","size":10,"current":1})",
                                                     R"({"type":"1","inviteCode":"","size":10,"current":1})"));
}

TEST(MailGift, StepsByTheMinimumAndShowsItsFee) {
    Game game;
    game.Open<WhiteEmailPanel>();
    GetModel<MailModel>().MailMin.Set(100);
    GetModel<MailModel>().MailFee.Set(5);
    for (int tap = 0; tap < 3; ++tap)
        game.Tap("count/addBtn");
    // Three taps from zero at a minimum of 100 make 300, and 5% of that is 15.
    EXPECT_EQ(game.TextOf("gasText") + game.TextOf("gasInput"), "转账手续费(5%):15");
    EXPECT_EQ(game.TextOf("tip1"), "1、最低转赠数量为 100 灵石");

    game.Type("targetInput", "100001");
    // Pasting from an empty clipboard clears the number already typed, and says so in a toast.
    game.Tap("pasteBtn");
    EXPECT_EQ(game.TextOf("targetInput"), "");
    EXPECT_THAT(game.TakeToasts(), ElementsAre("剪切板内容为空！"));
}

// With a minimum of 100, 300 is sent and 250 refused. With a minimum of 0 only an amount of 0
// passes, so 10 is refused. The panel closes either way, which is why each round opens it again.
TEST(MailGift, OnlyAMultipleOfTheMinimumIsSent) {
    Game game;
    for (const auto& [step, amount, isSent] :
         {std::tuple{100, 300, true}, {100, 250, false}, {0, 10, false}, {0, 0, true}}) {
        SCOPED_TRACE(Format("{0} in steps of {1}", amount, step));
        GetModel<MailModel>().MailMin.Set(step);
        game.wire.Forget();
        game.Open<WhiteEmailPanel>();
        game.Type("count/input", Format("{0}", amount));
        game.Tap("sendBtn");
        game.Settle();
        EXPECT_FALSE(game.IsShown("WhiteEmailPanel"));
        if (isSent) {
            EXPECT_THAT(game.wire.Bodies(Gift),
                        ElementsAre(Format(R"({{"inviteCode":"","num":{0},"remark":""}})", amount)));
        } else {
            EXPECT_THAT(game.wire.Bodies(Gift), IsEmpty());
            EXPECT_THAT(game.TakeToasts(), ElementsAre(Format("转赠数量必须为 {0} 的倍数", step)));
        }
        game.Advance(2.25); // the toast covers the input
    }
}

} // namespace
