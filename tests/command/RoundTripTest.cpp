// Every command against the local server, over TLS. The two sides share no code, so a key that either misspells
// shows here as a refusal or as an empty field.

#include "harness/Effects.h"
#include "harness/Game.h"
#include "harness/LocalServer.h"

using namespace MyCommandList;

namespace {

// Signs a player in on a server of its own for each test. The helpers build on each other:
// FirstRow calls Ask, and Ask calls Do. They throw instead of using ASSERT, because they return
// values, and a thrown exception ends the test at the first command that fails.
class RoundTripTest : public testing::Test {
protected:
    // Do needs game and effects, which is fine here because all members are initialised before the
    // constructor's body runs.
    RoundTripTest() { Do<DoMoLoginCommand>("tester"); }

    /// Sends a command that must do something, and returns what it did.
    template <class T, class... Args>
    std::string Do(Args&&... args) {
        SendCommand<T>(std::forward<Args>(args)...);
        game.Frame();
        std::string seen = effects.Take();
        // Having no effect is taken as the sign of a refusal, and the toasts usually tell why. A
        // number that comes back unchanged has no effect either, so asking twice for the same
        // OffLineBeans would also end up here.
        if (seen.empty())
            throw std::runtime_error(game.wire.Paths().back() +
                                     " did nothing: " + testing::PrintToString(game.TakeToasts()));
        return seen;
    }

    /// Sends a query and returns the model value that it has set.
    template <class T, class Value, class... Args>
    Value Ask(const ObservableValue<Value>& value, Args&&... args) {
        // Nothing ties the command to the value passed in: the caller has to name the very field
        // that T fills, or it gets back whatever that field held before. The result is a copy, so
        // a "before" value survives the next query.
        Do<T>(std::forward<Args>(args)...);
        return value.Value();
    }

    /// The first row of a paged query's answer.
    template <class T, class Page, class... Args>
    auto FirstRow(const ObservableValue<Page>& page, Args&&... args) {
        // An empty page makes at(0) throw, so a test can't go on with a missing row. The auto
        // return type copies the row out of the temporary page.
        return Ask<T>(page, std::forward<Args>(args)...).records.at(0);
    }

    UserInfo Player() { return Ask<GetUserInfoCommand>(user.UserInfoDate); }
    std::string AnotherPlayer() { return FirstRow<GetMyFriendBottomCommand>(user.MyFriendList, 1, "1", "").inviteCode; }

    // Members are built in this order: the game needs the server, and the model references below
    // are taken once the game exists.
    LocalServer server;
    Game game{server};
    Effects effects;
    UserInfoModel& user = GetModel<UserInfoModel>();
    ConfigModel& config = GetModel<ConfigModel>();
};

TEST_F(RoundTripTest, Account) {
    // A copy of the token from the fixture's login, to be compared with the one that the second
    // login brings.
    const std::string firstToken = user.SaToken;
    Do<DoLoginCommand>("code", std::nullopt);
    EXPECT_NE(user.SaToken, firstToken);

    const std::string inviter = AnotherPlayer();
    Do<GetVerifyCodeCommand>("13800000001", VerifyCodeType::Auth);
    // ReadSmsCode can only find a code that was requested for the same number, so each
    // GetVerifyCodeCommand has to come before the command that uses its code.
    Do<SubmitRealNameCheckCommand>("李青云", "110101199001010000", "13800000001", server.ReadSmsCode("13800000001"),
                                   "青城山", inviter);
    Do<GetVerifyCodeCommand>("13800000002", VerifyCodeType::ChangePhone);
    Do<ModifyPhoneCommand>("13800000002", server.ReadSmsCode("13800000002"));
    Do<ModifyUserInfoCommand>(ProfileField::NickName, "云\"𠮷\\子");
    Do<ModifyUserInfoCommand>("王五", "13800000003", "峨眉山");

    const UserInfo player = Player();
    EXPECT_TRUE(player.IsVerified());
    EXPECT_EQ(player.recommendInvite, inviter);
    // The number from ModifyPhoneCommand counts. The later delivery details carry a third number,
    // which must not replace it, while their address does replace the one given with the real
    // name.
    EXPECT_EQ(player.phone, "13800000002");
    EXPECT_EQ(player.nickName, "云\"𠮷\\子");
    EXPECT_EQ(player.address, "峨眉山");
}

TEST_F(RoundTripTest, Growth) {
    EXPECT_GT(Ask<GetUserOffLineIncomeCommand>(user.OffLineBeans).value(), 0);
    const UserLevelInfo before = Ask<GetUserLevInfoCommand>(user.UserLevelInfo);
    Do<FreeGetMoneyCommand>(0);
    Do<UpgradeCommand>(0, false);
    EXPECT_EQ(Ask<GetUserLevInfoCommand>(user.UserLevelInfo).gameLevel, before.gameLevel + 1);
}

TEST_F(RoundTripTest, Wallet) {
    const ExchangeFeeConfig terms = Ask<GetGemstoneChangeCommand>(config.ExchangeFeeConfig);
    const Decimal copper = Player().beans;
    Do<SubmitExchangeCommand>(terms.min.ToInt());
    // Gemstones are divided by the rate and reduced by a percentage. With min 100, proportions 10
    // and fee 5, the player would gain 100 / 10 * (1 - 5 / 100) = 9.5.
    EXPECT_EQ(Player().beans - copper, terms.min / terms.proportions * (1 - terms.fee / 100));

    const std::string reason = Ask<GetFlowRecordTypeCommand>(user.RecordTypeData, "1").at(1).typeName;
    // Filtered by the type name just read, the first row must be the exchange above: outgoing,
    // with exactly the amount that was spent.
    const auto movement = FirstRow<GetPropertyRecordCommand>(user.UserAssetFlowRecordList, 1, "0", reason, "1");
    EXPECT_TRUE(movement.IsOutgoing());
    EXPECT_EQ(movement.amount, terms.min);

    const NiceIdData niceId = FirstRow<GetNiceIdListCommand>(config.NiceNumberList, 1, "88");
    Do<DoBuyNiceIdCommand>(std::to_string(niceId.id));
    EXPECT_EQ(FirstRow<GetBuyNiceIDRecordCommand>(user.GetNumberRecordList, 1, "").num, niceId.num);

    EXPECT_EQ(Ask<GetRankDataCommand>(user.RankRecords, "0", std::nullopt).rankingList.at(0).rank, 1);
    EXPECT_GT(Ask<GetRankDataCommand>(user.RankRecords, "2", "2").num, 0);
}

TEST_F(RoundTripTest, Rewards) {
    // A local copy, so the iterator found in it stays valid when the later query replaces the list
    // in the model.
    const auto days = Ask<GetSignInConfigListCommand>(config.SignInConfigs).records;
    const auto missed = std::ranges::find_if(days, &SignInConfig::IsMissed);
    ASSERT_NE(missed, days.end());
    Do<DoSignCommand>("1");
    Do<DoRepairSignCommand>(missed->days);
    // Days count from 1 and the list from 0, so day 4 is found at index 3.
    EXPECT_TRUE(Ask<GetSignInConfigListCommand>(config.SignInConfigs).records.at(missed->days - 1).IsSigned());

    Do<DoFinishTaskCommand>(FirstRow<GetTaskConfigListCommand>(config.TaskConfigs, 1, "0").id, "0");
    EXPECT_TRUE(FirstRow<GetTaskConfigListCommand>(config.TaskConfigs, 1, "0").IsClaimed());
    EXPECT_EQ(FirstRow<GetVipConfigCommand>(config.VipConfigs, 1).level, 1);

    const auto tiers = Ask<GetLaChinePageListCommand>(config.LachineConfigs, 1).records;
    const auto ready = std::ranges::find_if(tiers, &LachineConfigData::IsClaimable);
    ASSERT_NE(ready, tiers.end());
    Do<DoReceiveInviteCommand>(std::to_string(ready->id));
}

TEST_F(RoundTripTest, Mail) {
    auto& mail = GetModel<MailModel>();
    const UserMailRecord gift = FirstRow<GetMailListCommand>(mail.MailRecords, "0", "", 10, 1);
    EXPECT_TRUE(gift.IsFromSystem());
    Do<CollectMailCommand>(gift.id, "1");
    // Sent with id 0 and the other type, after the gift has been collected. Do still demands an
    // effect from it.
    Do<CollectMailCommand>(0, "0");

    const std::string receiver = AnotherPlayer();
    // Sends exactly the configured minimum, the smallest amount that the server should accept.
    Do<DoSendMailCommand>(receiver, Ask<GetConfigCommand>(mail.MailMin, ConfigType::MailMin), "笑纳");
    const UserMailRecord sent = FirstRow<GetMailListCommand>(mail.MailRecords, "1", receiver, 10, 1);
    EXPECT_EQ(sent.remark, "笑纳");
    EXPECT_EQ(sent.acceptInviteCode, receiver);
}

TEST_F(RoundTripTest, Content) {
    // Asks for page 2, so the server must have more than one page and the page number must reach
    // it.
    EXPECT_NE(FirstRow<GetAnnouncementListCommand>(config.AnnouncementConfigs, 2).title, "");
    EXPECT_NE(Ask<GetArticleCommand>(config.PlatformContent, ArticleId::ChamberRules).content, "");
    EXPECT_NE(Ask<GetPlatformPopInfoCommand>(config.MainPopInfoList).at(0).picUrl, "");
}

TEST_F(RoundTripTest, Alchemy) {
    const PillInfoResp pill = Ask<GetAlchemyInfoCommand>(config.AlchemyInfo).pillInfoResps.at(0);
    EXPECT_GT(pill.propInfoResps.at(0).num, 0);
    EXPECT_GE(Ask<SubmitMaxAlchemyCommand>(config.MaxAlchemy, pill.pillId), 2);
    Do<SubmitAlchemyCommand>(pill.pillId, 2);
    // The two sides use different scales: a pill with times 60, brewed twice, should give 2 * 60 *
    // 1000 = 120000, give or take 500.
    EXPECT_NEAR(Ask<GetAlchemyInfoCommand>(config.AlchemyInfo).times, 2 * pill.times * 1000, 500);

    EXPECT_GT(Ask<GetHastenInfoCommand>(config.HastenInfo).minute, 0);
    // Hastening comes before receiving, and only after both is the furnace expected to be idle
    // again.
    Do<SubmitHastenAlchemyCommand>("0");
    Do<SubmitReceivePillCommand>();
    EXPECT_TRUE(Ask<GetAlchemyInfoCommand>(config.AlchemyInfo).IsIdle());
}

TEST_F(RoundTripTest, Lottery) {
    EXPECT_GT(Ask<GetIndexConfigCommand>(config.LotteryConfigs).at(0).reward, 0);
    const Decimal price = Ask<GetLotteryPriceConfigCommand>(config.LotteryPriceConfig).many;
    const auto prizes = Ask<DoLotteryCommand>(config.LotteryReward, "1");
    const UserLotteryRecord draw = FirstRow<GetLotteryRecordCommand>(config.UserLotteryRecord, 1);
    EXPECT_EQ(draw.gemstone, price);
    // Compares the second prize, so the draw has to bring at least two; at(1) throws otherwise.
    // The record and the answer name the same things differently, item_id against configId and
    // reward against amount.
    EXPECT_EQ(draw.list.at(1).item_id, prizes.at(1).configId);
    EXPECT_EQ(draw.list.at(1).reward, prizes.at(1).amount);
}

TEST_F(RoundTripTest, Market) {
    auto& market = GetModel<MarketModel>();
    const ProductSelectData item = Ask<GetSelectProductListCommand>(market.ProductSelectList, "").at(0);
    // Asks the server anew on each call, so the count reflects the trades made in between.
    const auto held = [&] {
        return Ask<GetProductNumCommand>(market.ProductCount, std::to_string(item.id), item.requestType, "");
    };
    const int before = held();

    // The "1" must go with SellProductDates, since that argument decides which field is filled.
    // The player's own offers further down use "0" and MySellProductRecords.
    const auto offer = FirstRow<GetSellProductCommand>(market.SellProductDates, 1, "1", item.requestType, "", item.id);
    Do<DoBuyProductCommand>(offer.id, 3);
    EXPECT_EQ(FirstRow<GetMarketSellRecordCommand>(market.MarketSellRecordInfos, 1, offer.id).num, 3);
    const auto want = FirstRow<GetWantProductCommand>(market.WantProductDates, 1, "1", item.requestType, "", item.id);
    Do<DoSaleProductCommand>(want.id, 1);
    EXPECT_EQ(FirstRow<GetMarketWantRecordCommand>(market.MarketWantRecordInfos, 1, want.id).num, 1);
    // Three bought and one sold: before + 3 - 1.
    EXPECT_EQ(held(), before + 2);

    Do<DoConsignCommand>(item.id, 2, 12.50_m, item.requestType);
    const auto ownOffer = FirstRow<GetSellProductCommand>(market.MySellProductRecords, 1, "0", "", "0", 0);
    // Compared as text, because a comparison of numbers wouldn't notice a lost last zero.
    EXPECT_EQ(ownOffer.price.ToString(), "12.50");
    Do<SubmitCancelSellCommand>(ownOffer.id);
    Do<DoWantCommand>(item.id, 2, 1, item.requestType);
    Do<SubmitCancelWantCommand>(FirstRow<GetWantProductCommand>(market.MyWantProductRecords, 1, "0", "", "0", 0).id);
}

TEST_F(RoundTripTest, Backpack) {
    auto& backpack = GetModel<PacksackModel>();
    // Both the fruit iterator and the card reference point into this copy, so the queries in
    // between can't invalidate them.
    const auto props = Ask<GetPacksackDataCommand>(backpack.PacksackDataList, 1, "3", "", 10).records;
    const auto fruit = std::ranges::find_if(props, &PacksackData::IsFruit);
    ASSERT_NE(fruit, props.end());
    const Decimal copper = Player().beans;
    Do<SubmitSalePropCommand>(2, fruit->elseType);
    EXPECT_EQ(Player().beans, copper + 2 * fruit->fruit);
    EXPECT_EQ(FirstRow<GetDropRecordCommand>(backpack.PacksackChangeRecords, 1, 10).title, fruit->title);

    const PacksackData& card = props.back();
    // Relies on the server listing a VIP card last; the check stops the test before another prop's
    // vipId is used.
    ASSERT_TRUE(card.IsVipCard());
    Do<SubmitTransferVipCommand>(AnotherPlayer(), 1, card.vipId);
    Do<SubmitUseVipCommand>(card.vipId);
    EXPECT_EQ(Player().vipLevel, card.vipId);
}

TEST_F(RoundTripTest, Chamber) {
    auto& chambers = GetModel<UnionModel>();
    Do<SubmitApplyChamberCommand>();
    // The application isn't decided at once, so the server's clock is moved on before the player
    // is expected to be president.
    server.Advance(60);
    EXPECT_TRUE(Ask<GetApplyChamberInfoCommand>(chambers.ApplyChamberInfo).IsPresident());

    const ChamberData own = FirstRow<GetChamberPageListCommand>(chambers.ChamberPage, 1);
    EXPECT_TRUE(own.IsJoined());
    // This command and the next differ only in the case of their first letter, but the answers
    // land in different fields.
    EXPECT_TRUE(Ask<getChamberInfoCommand>(chambers.ChamberInfoPage, own.chamberId).chamberResp.IsThePlayer());
    EXPECT_EQ(Ask<GetChamberInfoCommand>(chambers.ChamberInfo, own.chamberId).pledge, own.pledge);
    EXPECT_NE(FirstRow<GetChamberMemberListCommand>(chambers.MemberChamberPage, 1, own.chamberId).nickName, "");
    Do<SubmitAddChamberMemberCommand>(AnotherPlayer());
    EXPECT_TRUE(FirstRow<GetAddChamberMemberRecordListCommand>(chambers.MemberChamberAddPage, 1, "").IsPending());
}

TEST_F(RoundTripTest, Pets) {
    auto& animals = GetModel<AnimalModel>();
    const AnimalInfoData before = Ask<GetAnimalInfoCommand>(animals.AnimalInfoDate).at(0);
    Do<DoUpSeatCommand>(before.animalId, "1", true);
    Do<DoReceiveEggCommand>(before.animalId);
    Do<DoSupplementCommand>(before.animalId, 1);
    const AnimalInfoData after = Ask<GetAnimalInfoCommand>(animals.AnimalInfoDate).at(0);
    EXPECT_EQ(after.level, before.level + 1);
    // One supplement raises satiety by one pill's effect. value() throws if the animal has no pill
    // configured.
    EXPECT_EQ(after.satiety, before.satiety + before.pillConfig.value().effect);

    // The inner query runs first and supplies the throne's id. Type "0" is used for a throne here,
    // "1" for an animal above.
    Do<DoUpSeatCommand>(Ask<GetSeatInfoCommand>(animals.SeatInfoDate).at(4).throneId, "0", false);
    EXPECT_TRUE(Ask<GetSeatInfoCommand>(animals.SeatInfoDate).at(4).IsActivated());
    Do<DoUserAnimalSeatCommand>(1, "0");
}

TEST_F(RoundTripTest, SpiritTree) {
    auto& tree = GetModel<SpiritTreeModel>();
    const int fruits = Ask<GetSpiritInfoCommand>(tree.SpiritTreeInfo).num;
    Do<DoReceiveFruitCommand>("0");
    EXPECT_EQ(Ask<GetSpiritInfoCommand>(tree.SpiritTreeInfo).num, fruits - 1);

    // The code is taken from page 2, so that a filter the server ignored would show as a total
    // above 1.
    const auto id = FirstRow<GetSpiritTreeRecordCommand>(tree.SpiritTreeRecordList, 2, std::nullopt).inviteCode;
    EXPECT_EQ(Ask<GetSpiritTreeRecordCommand>(tree.SpiritTreeRecordList, 1, id).total, 1);
}

TEST_F(RoundTripTest, Skills) {
    auto& skills = GetModel<SkillModel>();
    const SkillConfig before = FirstRow<GetSkillInfoCommand>(skills.SkillConfigList, 1);
    Do<DoActiveOrUpSkillCommand>(before.id);
    // The command carries only the id and no wanted state, so the result below depends on the
    // skill having been switched on before.
    Do<DoChangeSkillStatusCommand>(before.id);
    const SkillConfig after = FirstRow<GetSkillInfoCommand>(skills.SkillConfigList, 1);
    EXPECT_EQ(after.memberLevel, before.memberLevel + 1);
    EXPECT_TRUE(after.IsSwitchedOff());
    EXPECT_GT(Ask<GetSkillDropListCommand>(skills.SkillDropList).at(0).configId, 0);
}

TEST_F(RoundTripTest, PunchClock) {
    auto& pool = GetModel<PunchClockModel>();
    const float stake = Ask<GetPunchClockPriceCommand>(pool.ClockPriceList).at(0);
    Do<SubmitPunchClockCommand>(Shown(stake), false);
    // Clocking in isn't open straight after paying, so the clock is moved on until the status
    // allows it.
    server.Advance(60);
    EXPECT_EQ(Ask<GetPunchClockInfoCommand>(pool.ClockInfo).status, ClockInfoData::MayClockIn);
    Do<SubmitClockCommand>();
    EXPECT_EQ(FirstRow<GetPunchClockRecordListCommand>(pool.ClockRecordList, 1).price, Decimal::From(stake));
    EXPECT_GT(Ask<GetPunchClockRecordInfoCommand>(pool.ClockRecordInfo).totalProfit, 0);
}

TEST_F(RoundTripTest, RoomGames) {
    constexpr int island = RoomGameScene::Island;
    auto& battle = GetModel<BattleModel>();
    const GamePriceData tier = Ask<GetPriceListCommand>(battle.GamePriceDatas, island).at(1);
    // The returned text is compared whole, so joining must raise this one event and change no
    // model value. Below, the player moves from room 2 to room 3, and the period must report room
    // 3.
    EXPECT_EQ(Do<SubmitJoinCommand>(tier.id, 2, island), "SubmitJoinEvent(true)");
    EXPECT_EQ(Do<SubmitTransferRoomCommand>(3, island), "SubmitTransferRoomEvent(true,1)");
    const GameInfoData period = Ask<GetRuntimeDataCommand>(battle.CurOneKillGameInfo, island);
    EXPECT_EQ(period.roomNum, 3);
    EXPECT_EQ(period.myselfMoney, tier.price);

    // Moves past the end of the period, so that the queries below find it settled. Its number was
    // copied beforehand.
    server.Advance(120);
    EXPECT_EQ(Ask<GetKillListCommand>(battle.KillList, period.periodNum, island).size(), 1U);
    EXPECT_EQ(Ask<GetGameResultCommand>(battle.GameResultData, period.periodNum, island).value().periodNum,
              period.periodNum);
    EXPECT_NE(FirstRow<GetGameRecordCommand>(battle.GameRecordListData, 1, island).killRooms.at(0), "");
    EXPECT_GT(Ask<GetMyJoinGameRecordCommand>(battle.MyInvolvedInfoData, island).totalMoney, 0);
    EXPECT_GT(Ask<GetHundredKillRecordCommand>(battle.MyHundredKillInfoData, island).at(0).num, 0);
    EXPECT_NE(Ask<GetTenKillRecordCommand>(battle.MyTenKillInfoData, island).at(0).roomTitle, "");
    EXPECT_EQ(Ask<GetGameRankCommand>(battle.GameRakingPageData, 1, island).rankingList.records.at(0).rank, 1);
}

// Stands outside the fixture because it needs a server started with another argument. The missing
// inviter must arrive as nullopt and not as an empty string.
TEST(RoundTrip, ANewPlayerIsUnverifiedAndHasNoInviter) {
    LocalServer server({"--new-player"});
    Game game(server);
    game.SignIn();
    const UserInfo& player = GetModel<UserInfoModel>().UserInfoDate.Value();
    EXPECT_EQ(player.gameLevel, 1);
    EXPECT_FALSE(player.IsVerified());
    EXPECT_EQ(player.recommendInvite, std::nullopt);
}

} // namespace
