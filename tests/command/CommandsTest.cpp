/*
 * Checks what commands put on the wire and what their answers change in the game. Most of it is
 * one table, in which a row pairs a deferred command with its exact request text and with the
 * effects expected after a success and after a failure. Run performs one such exchange against the
 * simulated wire and returns the effects as text, and TheRequest rebuilds the request text from
 * what the wire recorded. The tests after the table cover what a row can't express: a whole range
 * of enum values, the order of token and login event, and state carried from one answer to the
 * next.
 */
#include "harness/Effects.h"
#include "harness/Game.h"

using namespace MyCommandList;

namespace {

/// Above 2^53, so that neither a double nor 32 bits hold it.
constexpr std::int64_t BigId = 9007199254740993;

// One row of the table. It is an aggregate filled by position, so a row usually stops after
// onSuccess and takes the defaults for the rest. A row that needs onFailure has to spell out data
// as well, which is why some rows write "null" although that is the default.
struct Exchange {
    // Called twice per row, once for the failure and once for the success, so it must be
    // repeatable and must not use up its arguments.
    std::function<void()> send;
    /// Method, path and body, byte for byte.
    const char* request;
    // The expected text of Effects::Take: names of changed model values and raised events,
    // separated by spaces, with an event's arguments in brackets. It is compared as a whole, so
    // the order counts and an extra effect fails the row. "MailFee GetConfigEvent(sys.mail.fee)"
    // means that the value was set before the event was raised. An empty string means that nothing
    // may happen.
    const char* onSuccess;
    /// Null unless the command needs more, since no command may trip over that.
    const char* data = "null";
    // Empty for the commands that leave no effect when they fail. The rows that fill it raise
    // their event with false, or, for the game settlement, touch the model value without raising
    // the event.
    const char* onFailure = "";
};

// T is named by the caller and Args are deduced. They are taken by value, so a string literal
// arrives as a const char* that stays valid for the whole run.
template <class T, class... Args>
std::function<void()> Send(Args... args) {
    // The capture has to be by copy, because the parameters are gone when the returned function is
    // called. The lambda isn't mutable, so the command receives const copies and the second call
    // sees the same arguments as the first.
    return [=] { SendCommand<T>(args...); };
}

std::vector<Exchange> Exchanges() {
    // Some rows differ only in where the answer goes. The two chamber info commands, spelled with
    // g and with G, send the same bytes but fill ChamberInfoPage and ChamberInfo. For market lists
    // "1" fills the general list and "0" the player's My list; for runtime data scene 1 fills
    // CurOneKillGameInfo and scene 2 CurGameInfo. The second BuyFee row answers "2.5" and expects
    // neither a value nor an event. The table is run in order on one game, so a row starts from
    // the values that earlier rows left behind.
    return {
        {Send<GetConfigCommand>(ConfigType::MailFee), R"(POST /mp/sysConfig/configKey {"configKey":"sys.mail.fee"})",
         "MailFee GetConfigEvent(sys.mail.fee)", R"("5")"},
        {Send<GetConfigCommand>(ConfigType::MailMin), R"(POST /mp/sysConfig/configKey {"configKey":"sys.mail.min"})",
         "MailMin GetConfigEvent(sys.mail.min)", "10"},
        {Send<GetConfigCommand>(ConfigType::SealFee), R"(POST /mp/sysConfig/configKey {"configKey":"sys.consign.fee"})",
         "SealFeeConfig GetConfigEvent(sys.consign.fee)", R"("5")"},
        {Send<GetConfigCommand>(ConfigType::BuyFee), R"(POST /mp/sysConfig/configKey {"configKey":"sys.want.fee"})",
         "BuyFeeConfig GetConfigEvent(sys.want.fee)", R"("5")"},
        {Send<GetConfigCommand>(ConfigType::BuyFee), R"(POST /mp/sysConfig/configKey {"configKey":"sys.want.fee"})", "",
         R"("2.5")"},
        {Send<GetConfigCommand>("other"), R"(POST /mp/sysConfig/configKey {"configKey":"other"})",
         "GetConfigEvent(other)", R"("text")"},

        {Send<DoLoginCommand>("c1", "77"), R"(POST /app/wxCallBack {"code":"c1","inviteCode":"77"})", "LoginEvent"},
        {Send<DoLoginCommand>("c1", std::nullopt), R"(POST /app/wxCallBack {"code":"c1","inviteCode":null})",
         "LoginEvent"},
        {Send<DoMoLoginCommand>("me"), R"(POST /app/user-login {"openId":"me","inviteCode":""})", "LoginEvent"},
        {Send<GetVerifyCodeCommand>("138", VerifyCodeType::Auth), R"(POST /app/sms/sendAuthMemberSms {"member":"138"})",
         "GetVerifyCodeEvent(3)"},
        {Send<GetVerifyCodeCommand>("138", VerifyCodeType::ChangePhone),
         R"(POST /app/sms/sendResetMemberSms {"member":"138"})", "GetVerifyCodeEvent(6)"},
        {Send<SubmitRealNameCheckCommand>("n", "i", "p", "s", "a", "c"),
         R"(POST /mp/tMember/authentication {"realName":"n","idCardNo":"i","phone":"p","smsCode":"s","address":"a","inviteCode":"c"})",
         "SubmitRealNameCheckSuccessEvent"},
        {Send<ModifyUserInfoCommand>(ProfileField::NickName, "青\"云"),
         R"(POST /mp/tMember/updateInfo {"nickName":"\u9752\"\u4E91"})", "ModifyUserInfoEvent"},
        {Send<ModifyUserInfoCommand>(ProfileField::Qq, "1"), R"(POST /mp/tMember/updateInfo {"qq":"1"})",
         "ModifyUserInfoEvent"},
        {Send<ModifyUserInfoCommand>(ProfileField::Wx, "w"), R"(POST /mp/tMember/updateInfo {"wx":"w"})",
         "ModifyUserInfoEvent"},
        {Send<ModifyUserInfoCommand>(ProfileField::HeadImage, "https://h/a.png"),
         R"(POST /mp/tMember/updateInfo {"headImage":"https://h/a.png"})", "ModifyUserInfoEvent"},
        {Send<ModifyUserInfoCommand>("n", "p", "a"),
         R"(POST /mp/tMember/updateInfo {"consignee":"n","consigneePhone":"p","address":"a"})", "ModifyUserInfoEvent"},
        {Send<ModifyPhoneCommand>("139", "0042"), R"(POST /mp/tMember/modifyMember {"mobile":"139","vcode":"0042"})",
         "ModifyPhoneEvent"},

        {Send<GetUserInfoCommand>(), "GET /mp/tMember/info", "UserInfoDate"},
        {Send<GetUserOffLineIncomeCommand>(), "GET /mp/tMember/offlineIncome", "OffLineBeans", "12.50"},
        {Send<GetUserLevInfoCommand>(), "GET /mp/tMember/levelInfo", "UserLevelInfo"},
        {Send<UpgradeCommand>(0, true), R"(POST /mp/tMember/upLevelOrPill {"type":0})", "UpgradeEvent(0,true)"},
        {Send<FreeGetMoneyCommand>(2), R"(POST /mp/tMember/levelPoster {"type":2})", "FreeGetMoneyEvent(2)"},

        {Send<GetGemstoneChangeCommand>(), "GET /mp/tMember/gemstoneChangeResp", "ExchangeFeeConfig"},
        {Send<SubmitExchangeCommand>(100), R"(POST /mp/tMember/beansToGemstone {"gemstone":100})",
         "SubmitExchangeEvent"},
        {Send<GetFlowRecordTypeCommand>("1"), R"(POST /mp/baseConfig/getTypeList {"type":"1"})", "RecordTypeData"},
        {Send<GetPropertyRecordCommand>(2, "0", "", "1"),
         R"(POST /mp/tMember/getPropertyPageList {"current":2,"size":10,"dateType":"0","remark":"","type":"1"})",
         "UserAssetFlowRecordList"},
        {Send<GetNiceIdListCommand>(2, "88"),
         R"(POST /mp/baseConfig/getNumberPageList {"current":2,"size":10,"keyword":"88"})", "NiceNumberList"},
        {Send<DoBuyNiceIdCommand>("7"), R"(POST /mp/tMember/buyNumber {"id":"7"})", "UserBuyIdEvent"},
        {Send<GetBuyNiceIDRecordCommand>(1, ""),
         R"(POST /mp/tMember/getNumberPageList {"current":1,"size":10,"keyword":""})", "GetNumberRecordList"},
        {Send<GetRankDataCommand>("2", "1"), R"(POST /mp/tMember/rankingList {"sceneType":"2","type":"1"})",
         "RankRecords"},
        {Send<GetRankDataCommand>("0", std::nullopt), R"(POST /mp/tMember/rankingList {"sceneType":"0","type":null})",
         "RankRecords"},

        {Send<GetSignInConfigListCommand>(), R"(POST /mp/baseConfig/getSignPageList {"current":1,"size":30})",
         "SignInConfigs"},
        {Send<DoSignCommand>("1"), R"(POST /mp/tMember/sign {"isDouble":"1"})", "UserSignEvent"},
        {Send<DoRepairSignCommand>(4), R"(POST /mp/tMember/repairSign {"days":4})", "UserRepairSignEvent"},
        {Send<GetTaskConfigListCommand>(2, "1"),
         R"(POST /mp/baseConfig/getTaskPageList {"current":2,"size":10,"type":"1"})", "TaskConfigs"},
        {Send<DoFinishTaskCommand>(7, "0"), R"(POST /mp/tMember/receiveTask {"id":7,"isDouble":"0"})",
         "DoFinishTaskEvent"},
        {Send<GetVipConfigCommand>(1), R"(POST /mp/baseConfig/getVipConfigPageList {"current":1,"size":10})",
         "VipConfigs"},

        {Send<GetMailListCommand>("0", "", 10, 2),
         R"(POST /mp/tMember/getMailPageList {"type":"0","inviteCode":"","size":10,"current":2})", "MailRecords"},
        {Send<CollectMailCommand>(7, "1"), R"(POST /mp/tMember/receiveMail {"id":7,"type":"1"})", "CollectEmailEvent"},
        {Send<DoSendMailCommand>("77", 20, "hi\n"),
         R"(POST /mp/tMember/transferGemstone {"inviteCode":"77","num":20,"remark":"hi\n"})", "SendEmailEvent"},

        {Send<GetAnnouncementListCommand>(2), R"(POST /mp/baseConfig/getNoticePageList {"current":2,"size":10})",
         "AnnouncementConfigs"},
        {Send<GetArticleCommand>(6), R"(POST /mp/baseConfig/contentInfo {"id":6})", "PlatformContent"},
        {Send<GetPlatformPopInfoCommand>(), "GET /mp/baseConfig/platformPopInfo", "MainPopInfoList"},
        {Send<GetLaChinePageListCommand>(1), R"(POST /mp/baseConfig/getLaChinePageList {"current":1,"size":30})",
         "LachineConfigs"},
        {Send<DoReceiveInviteCommand>("7"), R"(POST /mp/tMember/receiveLachine {"id":"7"})", "DoReceiveInviteEvent"},
        {Send<GetMyFriendBottomCommand>(2, "1", "77"),
         R"(POST /mp/tMemberInvite/myTeamBootomPageList {"current":2,"size":10,"isOne":"1","inviteCode":"77"})",
         "MyFriendList"},

        {Send<GetAlchemyInfoCommand>(), "GET /mp/tMemberAlchemy/alchemyInfo", "AlchemyInfo"},
        {Send<SubmitMaxAlchemyCommand>(3), R"(POST /mp/tMemberAlchemy/maxAlchemy {"id":3})", "MaxAlchemy", "9"},
        {Send<SubmitAlchemyCommand>(3, 5), R"(POST /mp/tMemberAlchemy/alchemy {"id":3,"num":5})", "SubmitAlchemyEvent"},
        {Send<GetHastenInfoCommand>(), "GET /mp/tMemberAlchemy/hastenInfo", "HastenInfo"},
        {Send<SubmitHastenAlchemyCommand>("1"), R"(POST /mp/tMemberAlchemy/hastenAlchemy {"type":"1"})",
         "SubmitHastenAlchemyEvent"},
        {Send<SubmitReceivePillCommand>(), "POST /mp/tMemberAlchemy/receivePill {}", "SubmitReceivePillEvent",
         R"({"any":["payload"]})"},

        {Send<GetIndexConfigCommand>(), "GET /lottery2/getIndexConfig", "LotteryConfigs"},
        {Send<GetLotteryPriceConfigCommand>(), "GET /lottery2/getLotteryConsume", "LotteryPriceConfig"},
        {Send<DoLotteryCommand>("0"), R"(POST /lottery2/lottys {"type":"0"})",
         "DoLotteryEvent(true,true) LotteryReward", "null", "DoLotteryEvent(false,true)"},
        {Send<DoLotteryCommand>("1"), R"(POST /lottery2/lottys {"type":"1"})",
         "DoLotteryEvent(true,false) LotteryReward", "null", "DoLotteryEvent(false,false)"},
        {Send<GetLotteryRecordCommand>(2), R"(POST /lottery2/getLotteryPageList {"current":2,"size":10})",
         "UserLotteryRecord"},

        {Send<GetWantProductCommand>(2, "1", "0", "", 7),
         R"(POST /mark/getWantPageList {"current":2,"isMy":"1","type":"0","status":"","configId":7,"size":10})",
         "WantProductDates"},
        {Send<GetWantProductCommand>(1, "0", "", "2", 0),
         R"(POST /mark/getWantPageList {"current":1,"isMy":"0","type":"","status":"2","configId":0,"size":10})",
         "MyWantProductRecords"},
        {Send<GetSellProductCommand>(2, "1", "0", "", 7),
         R"(POST /mark/getConsignPageList {"current":2,"isMy":"1","type":"0","status":"","configId":7,"size":10})",
         "SellProductDates"},
        {Send<GetSellProductCommand>(1, "0", "", "2", 0),
         R"(POST /mark/getConsignPageList {"current":1,"isMy":"0","type":"","status":"2","configId":0,"size":10})",
         "MySellProductRecords"},
        {Send<DoConsignCommand>(7, 3, 12.50_m, "1"), R"(POST /mark/consign {"id":7,"num":3,"price":12.50,"type":"1"})",
         "DoConsignEvent"},
        {Send<DoWantCommand>(7, 3, 100, "2"), R"(POST /mark/want {"id":7,"num":3,"price":100,"type":"2"})",
         "DoWantEvent"},
        {Send<GetMarketWantRecordCommand>(2, BigId),
         R"(POST /mark/getWantInfoPageList {"current":2,"wantId":9007199254740993,"size":10})",
         "MarketWantRecordInfos"},
        {Send<GetMarketSellRecordCommand>(2, BigId),
         R"(POST /mark/getConsignInfoPageList {"current":2,"consignId":9007199254740993,"size":10})",
         "MarketSellRecordInfos"},
        {Send<SubmitCancelSellCommand>(BigId), R"(POST /mark/cancelConsign {"id":9007199254740993})",
         "SubmitCancelSellEvent"},
        {Send<SubmitCancelWantCommand>(BigId), R"(POST /mark/cancelWant {"id":9007199254740993})",
         "SubmitCancelWantEvent"},
        {Send<GetProductNumCommand>("7", "1", ""),
         R"(POST /mark/memberWantRemaining {"id":"7","type":"1","saleType":""})", "ProductCount", "9"},
        {Send<DoBuyProductCommand>(BigId, 3), R"(POST /mark/buyConsign {"id":9007199254740993,"num":3})",
         "DoBuyProductEvent"},
        {Send<DoSaleProductCommand>(BigId, 3), R"(POST /mark/saleWant {"id":9007199254740993,"num":3})",
         "DoSaleProductEvent"},
        {Send<GetSelectProductListCommand>(""), R"(POST /mark/selectIndex {"type":""})", "ProductSelectList"},

        {Send<GetPacksackDataCommand>(1, "2", "", 10),
         R"(POST /mp/tMemberBack/getBackPageList {"current":1,"type":"2","elseType":"","size":10})",
         "PacksackDataList"},
        {Send<GetDropRecordCommand>(2, 10), R"(POST /mp/tMemberBack/getBackRecordPageList {"current":2,"size":10})",
         "PacksackChangeRecords"},
        {Send<SubmitSalePropCommand>(3, "0"), R"(POST /mp/tMemberBack/saleBackpackProp {"num":3,"type":"0"})",
         "SubmitSalePropEvent"},
        {Send<SubmitTransferVipCommand>("077", 3, 2),
         R"(POST /mp/tMemberBack/transferVip {"inviteCode":"077","num":3,"vipId":2})", "SubmitTransferVipEvent"},
        {Send<SubmitUseVipCommand>(2), R"(POST /mp/tMemberBack/useVip {"vipId":2})", "SubmitUseVipEvent"},

        {Send<GetChamberPageListCommand>(2), R"(POST /mp/chamber/getChamberPageList {"current":2,"size":10})",
         "ChamberPage"},
        {Send<GetApplyChamberInfoCommand>(), "POST /mp/chamber/presidentApplicationInfo {}", "ApplyChamberInfo"},
        {Send<SubmitApplyChamberCommand>(), "POST /mp/chamber/submitPresidentApplication {}",
         "SubmitApplyChamberEvent"},
        {Send<GetAddChamberMemberRecordListCommand>(2, "1"),
         R"(POST /mp/chamber/getMemberChamberAddPageList {"current":2,"size":10,"status":"1"})",
         "MemberChamberAddPage"},
        {Send<GetChamberMemberListCommand>(2, 7),
         R"(POST /mp/chamber/getMemberChamberPageList {"current":2,"chamberId":7,"size":10})", "MemberChamberPage"},
        {Send<getChamberInfoCommand>(7), R"(POST /mp/chamber/getChamberInfo {"chamberId":7})", "ChamberInfoPage"},
        {Send<GetChamberInfoCommand>(7), R"(POST /mp/chamber/getChamberInfo {"chamberId":7})", "ChamberInfo"},
        {Send<SubmitAddChamberMemberCommand>("77"), R"(POST /mp/chamber/addChamberMember {"inviteCode":"77"})",
         "SubmitAddChamberMemberEvent"},

        {Send<GetAnimalInfoCommand>(), "GET /mp/tMemberAnimal/animalInfo", "AnimalInfoDate"},
        {Send<GetSeatInfoCommand>(), "GET /mp/tMemberAnimal/throneInfo", "SeatInfoDate"},
        {Send<DoUpSeatCommand>(3, "1", true), R"(POST /mp/tMemberAnimal/upAnimalLevel {"id":3,"type":"1"})",
         "DoUpSeatEvent(true)"},
        {Send<DoReceiveEggCommand>(3), R"(POST /mp/tMemberAnimal/receiveEgg {"id":3})", "DoReceiveEggEvent"},
        {Send<DoSupplementCommand>(3, 5), R"(POST /mp/tMemberAnimal/supplement {"id":3,"num":5})", "DoSupplementEvent"},
        {Send<DoUserAnimalSeatCommand>(3, "0"), R"(POST /mp/tMemberAnimal/isUse {"id":3,"isUser":"0"})",
         "DoUserAnimalSeatEvent"},

        {Send<GetSpiritInfoCommand>(), "GET /mp/tMemberSpirit/spiritInfo", "SpiritTreeInfo"},
        {Send<DoReceiveFruitCommand>("1"), R"(POST /mp/tMemberSpirit/receiveFruit {"type":"1"})",
         "DoReceiveFruitEvent"},
        {Send<GetSpiritTreeRecordCommand>(1, std::nullopt),
         R"(POST /mp/tMemberSpirit/spiritProfferInfo {"current":1,"devoteId":null,"size":10})", "SpiritTreeRecordList"},
        {Send<GetSpiritTreeRecordCommand>(2, "123"),
         R"(POST /mp/tMemberSpirit/spiritProfferInfo {"current":2,"devoteId":"123","size":10})",
         "SpiritTreeRecordList"},

        {Send<GetSkillInfoCommand>(1), R"(POST /mp/tMemberSkill/getSkillPageList {"current":1,"size":30})",
         "SkillConfigList"},
        {Send<GetSkillDropListCommand>(), "POST /mp/tMemberSkill/getSkillDropList {}", "SkillDropList"},
        {Send<DoActiveOrUpSkillCommand>(3), R"(POST /mp/tMemberSkill/getUpSkill {"skillId":3})",
         "DoActiveOrUpSkillEvent"},
        {Send<DoChangeSkillStatusCommand>(3), R"(POST /mp/tMemberSkill/isClose {"skillId":3})",
         "DoChangeSkillStatusEvent"},

        {Send<GetPunchClockPriceCommand>(), "POST /mp/punchClock/getPunchClockPriceList {}", "ClockPriceList"},
        {Send<GetPunchClockInfoCommand>(), "POST /mp/punchClock/info {}", "ClockInfo"},
        {Send<SubmitPunchClockCommand>("2.5", true), R"(POST /mp/punchClock/submitPunchClock {"num":"2.5"})",
         "SubmitPunchClockEvent(true)"},
        {Send<SubmitClockCommand>(), "POST /mp/punchClock/submitClock {}", "SubmitClockEvent"},
        {Send<GetPunchClockRecordInfoCommand>(), "POST /mp/punchClock/getPunchClockRecordInfo {}", "ClockRecordInfo"},
        {Send<GetPunchClockRecordListCommand>(1),
         R"(POST /mp/punchClock/getPunchClockRecordPageList {"current":1,"size":10})", "ClockRecordList"},

        {Send<GetRuntimeDataCommand>(1), R"(POST /mp/game/runTimeData {"sceneType":1})",
         "CurOneKillGameInfo GetRuntimeDataEvent(1)"},
        {Send<GetRuntimeDataCommand>(2), R"(POST /mp/game/runTimeData {"sceneType":2})",
         "CurGameInfo GetRuntimeDataEvent(2)"},
        {Send<GetPriceListCommand>(2), R"(POST /mp/game/gamePriceList {"sceneType":2})",
         "GamePriceDatas GetPriceListEvent(2)"},
        {Send<SubmitJoinCommand>(7, 3, 1), R"(POST /mp/game/joinGame {"id":7,"roomNum":3,"sceneType":1})",
         "SubmitJoinEvent(true)", "null", "SubmitJoinEvent(false)"},
        {Send<SubmitTransferRoomCommand>(3, 2), R"(POST /mp/game/transferRoom {"roomNum":3,"sceneType":2})",
         "SubmitTransferRoomEvent(true,2)", "null", "SubmitTransferRoomEvent(false,2)"},
        {Send<GetKillListCommand>(12345, 1), R"(POST /mp/game/getKillInfo {"periodNum":12345,"sceneType":1})",
         "KillList GetKillListEvent", "[]"},
        {Send<GetGameResultCommand>(12345, 2), R"(POST /mp/game/gameSettlement {"periodNum":"12345","sceneType":2})",
         "GameResultData GameResultData GetGameResultEvent(2)", "{}", "GameResultData"},
        {Send<GetGameRecordCommand>(3, 1),
         R"(POST /mp/game/getMemberGamePageList {"current":3,"size":10,"sceneType":1})",
         "GameRecordListData GetGameRecordEvent"},
        {Send<GetMyJoinGameRecordCommand>(1), R"(POST /mp/game/getInvolvedInfo {"sceneType":1})",
         "MyInvolvedInfoData GetMyJoinGameRecordEvent"},
        {Send<GetHundredKillRecordCommand>(1), R"(POST /mp/game/getHundredKillInfo {"sceneType":1})",
         "MyHundredKillInfoData GetHundredKillRecordEvent"},
        {Send<GetTenKillRecordCommand>(2), R"(POST /mp/game/getTenKillInfo {"sceneType":2})",
         "MyTenKillInfoData GetTenKillRecordEvent"},
        {Send<GetGameRankCommand>(3, 1), R"(POST /mp/game/getRankingPageList {"current":3,"size":10,"sceneType":1})",
         "GameRakingPageData GetGameRankEvent(true)", "null", "GetGameRankEvent(false)"},
    };
}

class CommandsTest : public testing::Test {
protected:
    /// Sends one request, answers it, and returns what came of that.
    std::string Run(const std::function<void()>& send, const std::string& path, const HttpResponse& answer) {
        // Without this, TheRequest would count the requests of earlier runs as well and its check
        // for exactly one would fail.
        game.wire.Forget();
        // The answer has to be in place before the command is sent. A later answer for the same
        // path replaces the earlier one, which is how a row gets a failure first and a success
        // afterwards.
        game.wire.Respond(path, answer);
        send();
        // A frame passes before the effects are read, so that what a command or its answer leaves
        // to the next frame is counted too.
        game.Frame();
        // Taking also empties the record; otherwise the effects of a failure run would turn up
        // again in the text of the success run that follows.
        return effects.Take();
    }

    // Gives the single recorded request in the notation of Exchange::request, so that the two can
    // be compared as strings. It reads the wire as the last Run left it, so it must be called
    // before the next Run forgets the request.
    std::string TheRequest() const {
        // EXPECT and not ASSERT, because ASSERT returns without a value and doesn't compile in a
        // function that returns a string. If nothing was sent, at(0) below throws and ends the
        // test.
        EXPECT_THAT(game.wire.Sent(), SizeIs(1));
        const HttpRequest& request = game.wire.Sent().at(0);
        // Cuts the base off by length alone, without checking that the URL begins with it. A
        // request to another host would show up as a path that doesn't match the row.
        const std::string path = request.url.substr(BuildSettings::Current().apiBase.size());
        // The space is added only along with a body, so a GET gives "GET /mp/tMember/info" with
        // nothing trailing, while an empty object gives "POST /mp/punchClock/info {}".
        return request.method + " " + path + (request.body.empty() ? "" : " " + request.body);
    }

    Game game;
    // Declared after game, so it is built once the game exists and destroyed before it.
    Effects effects;
};

TEST_F(CommandsTest, EachSendsItsBytesAndHasItsEffect) {
    for (const Exchange& exchange : Exchanges()) {
        // Adds the row's request to each failure message, since the checks below share the same
        // lines for the whole table.
        SCOPED_TRACE(exchange.request);
        std::string method, path;
        // Reads the first two words and leaves the body alone. From POST /mp/tMember/sign
        // {"isDouble":"1"} the path becomes /mp/tMember/sign, which is where Run places its
        // answer. This relies on paths without spaces.
        std::istringstream(exchange.request) >> method >> path;

        // The failure comes first, while the model hasn't yet seen this row's successful answer.
        // Only the effects are compared here; the bytes are checked once, after the success.
        EXPECT_EQ(Run(exchange.send, path, Failure("不行", QuietFailureCode)), exchange.onFailure);
        // The data is parsed as JSON, so its quotes matter: "5" in quotes arrives as a string, 10
        // as a number and null as no payload. Most rows answer null, so a command that insisted on
        // a payload would fail here.
        EXPECT_EQ(Run(exchange.send, path, Success(Json::Parse(exchange.data))), exchange.onSuccess);
        // Sees only the success run, because Run forgets earlier requests. It therefore also
        // proves that a success sends no second request.
        EXPECT_EQ(TheRequest(), exchange.request);
    }
}

TEST_F(CommandsTest, EachPurposeOfAnSmsCodeHasItsPath) {
    // Runs through the numbers instead of the enumerator names, one step past the last purpose
    // that has a path. The numbers agree with the events in the table, where Auth is 3 and
    // ChangePhone is 6.
    for (int purpose = 0; purpose <= 9; ++purpose)
        SendCommand<GetVerifyCodeCommand>("138", static_cast<VerifyCodeType>(purpose));
    // Position in this list equals the enum value: 0 is sendForgetPassSms, 3 sendAuthMemberSms, 8
    // sendResetPayPassSms. Reordering the enum would therefore fail here. For 9 a request is still
    // recorded, but with an empty path. No answers are scripted, as only the paths matter.
    EXPECT_THAT(game.wire.Paths(),
                ElementsAre("/app/sms/sendForgetPassSms", "/app/sms/sendLogOffSms", "/app/sms/sendLoginSms",
                            "/app/sms/sendAuthMemberSms", "/app/sms/sendPayPassSms", "/app/sms/sendRegisterSms",
                            "/app/sms/sendResetMemberSms", "/app/sms/sendResetPassSms", "/app/sms/sendResetPayPassSms",
                            ""));
}

TEST_F(CommandsTest, ARequestSentOnLoginEventCarriesTheNewToken) {
    // The listener is registered against this scope, so the scope is kept alive in the test body
    // until the exchange is over.
    const Scope listening;
    // The listener sends its query from inside the event. The token therefore has to be stored
    // before LoginEvent is raised; with the two steps swapped, the query would go out without the
    // new token.
    RegisterEvent<MyEventList::LoginEvent>(listening.Current(), Send<GetUserInfoCommand>());
    Run(Send<DoMoLoginCommand>("me"), "/app/user-login", Success("t0ken"));
    // Index 0 is the login itself and index 1 the query that the listener sent. Only its header is
    // of interest, so no answer is scripted for it.
    EXPECT_THAT(game.wire.Sent().at(1).headers, Contains(testing::Pair("saToken", "t0ken")));
}

TEST_F(CommandsTest, AFailedSettlementLeavesNoRecord) {
    // A reference to the observable value and not a copy of its content, so each Value() below
    // reads the current state.
    const auto& result = GetModel<BattleModel>().GameResultData;
    const auto ask = Send<GetGameResultCommand>(1, 1);
    // The first settlement must really store a record; otherwise the empty result after the
    // failure would prove nothing.
    Run(ask, "/mp/game/gameSettlement", Success(R"({"profit": 12.50})"_json));
    EXPECT_EQ(result.Value().value().profit, 12.5_m);
    Run(ask, "/mp/game/gameSettlement", Failure("未开奖"));
    // An outdated record would be the danger here: without the reset, the profit of 12.50 from the
    // earlier settlement would still be readable as the result of the failed one.
    EXPECT_FALSE(result.Value());
}

TEST_F(CommandsTest, ANumberThatComesBackUnchangedNotifiesNobody) {
    // The three calls below share one model, so each result depends on the answer before it and
    // their order can't be changed.
    const auto offlineIncome = [this](const Json& beans) {
        return Run(Send<GetUserOffLineIncomeCommand>(), "/mp/tMember/offlineIncome", Success(beans));
    };
    // The model starts at zero, so even the first answer is no change.
    EXPECT_EQ(offlineIncome(0), "");
    EXPECT_EQ(offlineIncome(30), "OffLineBeans");
    // 30.0 is written differently from 30 but is the same number. The comparison goes by value and
    // not by digits, so nobody is told.
    EXPECT_EQ(offlineIncome(30.0_m), "");
}

} // namespace
