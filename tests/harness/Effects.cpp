/*
 * Keeps a record of what a piece of code sets off, by noting changes to model values and the
 * events that are sent. The constructor subscribes to the models first and to the events after
 * them, and both kinds of subscription are tied to the same scope. A model value is noted by its
 * name alone, an event by its name and, where it has fields worth checking, their values in
 * brackets.
 */
#include "harness/Effects.h"

#include <sstream>

using namespace MyEventList;

namespace {

/// The compiler spells the type out at the end of the signature: "... [with Event = MyEvent::MyEventList::LoginEvent]".
template <class Event>
auto NameOf() {
    const std::string signature = __PRETTY_FUNCTION__;
    // The last colon ends the namespace, so the example above gives LoginEvent. For a type outside
    // any namespace, npos + 1 wraps to 0 and the signature's beginning would stay in the name.
    const auto start = signature.rfind(':') + 1;
    return signature.substr(start, signature.rfind(']') - start);
}

} // namespace

Effects::Effects() {
    WatchModels();
    WatchEvents();
}

/// A model's values, in the order of their declaration. Leaving one out does not compile.
#define WATCH(Owner, ...)                                                                                              \
    {                                                                                                                  \
        auto& [__VA_ARGS__] = GetModel<Owner>();                                                                       \
        watch(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }

// The names in each WATCH bind to the model's members by position, and the same text supplies the
// names that are noted. Two names in the wrong order would still compile and put each value's
// changes under the other's name.
void Effects::WatchModels() {
    const auto watchOne = [this](std::istream& names, auto& value) {
        std::string name;
        // The macro's text separates names by a comma and white space, so leading space is skipped
        // and the name read up to the next comma. The last name ends with the text.
        std::getline(names >> std::ws, name, ',');
        // A member without Value() cannot be watched and is passed over. Its name has been read by
        // then, which keeps the names after it in step with their values.
        if constexpr (requires { value.Value(); })
            value.Subscribe(_scope.Current(), [this, name](const auto&) { Note(name); });
    };
    // The fold over the comma runs from left to right, so each value takes the next name from the
    // stream.
    const auto watch = [&](const char* list, auto&... values) {
        std::istringstream names(list);
        (watchOne(names, values), ...);
    };
    WATCH(AnimalModel, AnimalInfoDate, SeatInfoDate);
    WATCH(BattleModel, MyInvolvedInfoData, MyHundredKillInfoData, MyTenKillInfoData, GamePriceDatas, GameResultData,
          KillList, CurGameInfo, CurOneKillGameInfo, LastOneKillGameInfo, LastGameInfo, GameRecordListData,
          GameRakingPageData);
    WATCH(ConfigModel, AlchemyInfo, AnnouncementConfigs, BuyFeeConfig, ExchangeFeeConfig, HastenInfo, LachineConfigs,
          LotteryConfigs, LotteryPriceConfig, LotteryReward, MainPopInfoList, MaxAlchemy, NiceNumberList,
          PlatformContent, SealFeeConfig, SignInConfigs, TaskConfigs, UserLotteryRecord, VipConfigs);
    WATCH(MailModel, MailRecords, MailFee, MailMin);
    WATCH(MarketModel, WantProductDates, MyWantProductRecords, SellProductDates, MySellProductRecords,
          MarketSellRecordInfos, MarketWantRecordInfos, ProductCount, ProductSelectList);
    WATCH(PacksackModel, PacksackDataList, PacksackChangeRecords);
    WATCH(PunchClockModel, ClockPriceList, ClockInfo, ClockRecordInfo, ClockRecordList);
    WATCH(SkillModel, SkillConfigList, SkillDropList);
    WATCH(SpiritTreeModel, SpiritTreeInfo, SpiritTreeRecordList);
    WATCH(UnionModel, ChamberPage, MemberChamberAddPage, MemberChamberPage, ChamberInfoPage, ChamberInfo,
          ApplyChamberInfo);
    WATCH(UserInfoModel, SaToken, UserInfoDate, UserLevelInfo, GetNumberRecordList, MyFriendList, RecordTypeData,
          UserAssetFlowRecordList, RankRecords, InviteCode, OffLineBeans);
}

void Effects::WatchEvents() {
    // The objects passed in serve just to deduce the event types, so an event listed here needs a
    // default constructor.
    const auto watchPlain = [this]<class... Events>(Events...) {
        (RegisterEvent<Events>(_scope.Current(), [this] { Note(NameOf<Events>()); }), ...);
    };
    watchPlain(LoginEvent{}, ModifyUserInfoEvent{}, ModifyPhoneEvent{}, SubmitRealNameCheckSuccessEvent{},
               SubmitAlchemyEvent{}, SubmitHastenAlchemyEvent{}, SubmitReceivePillEvent{}, DoUserAnimalSeatEvent{},
               DoReceiveEggEvent{}, DoSupplementEvent{}, GetKillListEvent{}, GetGameRecordEvent{},
               GetMyJoinGameRecordEvent{}, GetHundredKillRecordEvent{}, GetTenKillRecordEvent{}, DoReceiveInviteEvent{},
               CollectEmailEvent{}, SendEmailEvent{}, DoConsignEvent{}, DoWantEvent{}, DoBuyProductEvent{},
               DoSaleProductEvent{}, SubmitCancelSellEvent{}, SubmitCancelWantEvent{}, SubmitSalePropEvent{},
               SubmitTransferVipEvent{}, SubmitUseVipEvent{}, SubmitClockEvent{}, UserSignEvent{},
               UserRepairSignEvent{}, DoFinishTaskEvent{}, DoActiveOrUpSkillEvent{}, DoChangeSkillStatusEvent{},
               DoReceiveFruitEvent{}, SubmitApplyChamberEvent{}, SubmitAddChamberMemberEvent{}, SubmitExchangeEvent{},
               UserBuyIdEvent{});

    // For events whose contents matter. A field is a member pointer or a function of the event,
    // since std::invoke accepts both.
    const auto watch = [this]<class Event>(Event, auto... fields) {
        RegisterEvent<Event>(_scope.Current(), [this, fields...](const Event& event) {
            // Each field is added with a comma in front, and substr(1) drops the first: ",1,2"
            // becomes "1,2". At least one field is needed, because substr(1) throws on an empty
            // string; events without fields go through watchPlain.
            std::string shown;
            ((shown += Format(",{0}", std::invoke(fields, event))), ...);
            Note(Format("{0}({1})", NameOf<Event>(), shown.substr(1)));
        });
    };
    watch(UpgradeEvent{}, &UpgradeEvent::type, &UpgradeEvent::isNeed);
    watch(FreeGetMoneyEvent{}, &FreeGetMoneyEvent::type);
    watch(GetConfigEvent{}, &GetConfigEvent::ConfigKey);
    watch(SubmitPunchClockEvent{}, &SubmitPunchClockEvent::isCancel);
    watch(DoUpSeatEvent{}, &DoUpSeatEvent::isActivity);
    watch(DoLotteryEvent{}, &DoLotteryEvent::IsSuccess, &DoLotteryEvent::IsOne);
    watch(SubmitJoinEvent{}, &SubmitJoinEvent::IsSuccess);
    watch(SubmitTransferRoomEvent{}, &SubmitTransferRoomEvent::IsSuccess, &SubmitTransferRoomEvent::Type);
    watch(GetPriceListEvent{}, &GetPriceListEvent::Type);
    watch(GetGameResultEvent{}, &GetGameResultEvent::Type);
    watch(GetRuntimeDataEvent{}, &GetRuntimeDataEvent::Type);
    // The type is noted as its number, so a test has to expect the number and not a name.
    watch(GetVerifyCodeEvent{}, [](const auto& event) { return static_cast<int>(event.VerifyCodeType); });
    // Of the whole response, only the success flag goes into the note.
    watch(GetGameRankEvent{}, [](const auto& event) { return event.Response.isSuccess; });
}
