/*
 * Shows one currency's balance and a paged list of its movements, filtered by time and type.
 * Opening resets the drop-downs, attaches the handlers, queries the first records and asks for the
 * type names. From then on a choice in either drop-down starts a new query, and a successful
 * exchange renews both the balance and the list. Balances, types and records all come back through
 * subscriptions to UserInfoModel.
 */
#include "ui/economy/BalanceRecordPanel.h"

#include "command/PlayerCommands.h"
#include "command/WalletCommands.h"
#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "items/economy/WaterInfo.h"
#include "ui/economy/BalanceExchangePanel.h"

inline namespace UI {
namespace {

/// Empty when there are no options.
std::string ChosenText(const DropDown& list) {
    const auto options = list.Property<std::vector<std::string>>("options");
    // The check covers an empty list as well as a value outside the options, and std::ssize keeps
    // the comparison signed.
    return list.Value() >= 0 && list.Value() < std::ssize(options) ? options[list.Value()] : "";
}

} // namespace

REGISTER_PANEL(BalanceRecordPanel);

void BalanceRecordPanel::OnOpen() {
    Init(); // first, so that putting the drop-downs back asks for nothing
    AddHandlers();
    Query(0, "");
    SendCommand<MyCommandList::GetFlowRecordTypeCommand>(std::to_string(Data().CoinType));
}

void BalanceRecordPanel::Init() {
    coinImg.SetSprite(MyTools::GetMaterialImage(Data().CoinType, 1));
    titleText.SetText(IsStones() ? "灵石详情" : "铜币详情");
    coinNameText.SetText(IsStones() ? "灵石余额" : "铜币余额");
    exchangeBtn.SetActive(IsStones());
    timeDropdown.SetValue(0);
    // Types are requested per CoinType, so the list stays empty until those of this currency
    // arrive.
    ShowTypes({});
}

void BalanceRecordPanel::AddHandlers() {
    auto& model = GetModel<UserInfoModel>();
    model.UserInfoDate.SubscribeWithValue(WhileShown(), [this](const UserInfo& player) { ShowBalance(player); });
    model.RecordTypeData.Subscribe(WhileShown(), [this](const auto& types) { ShowTypes(types); });
    model.UserAssetFlowRecordList.Subscribe(WhileShown(), [this](const auto& page) { _list.Fill<WaterInfo>(page); });
    RegisterEvent<MyEventList::SubmitExchangeEvent>(WhileShown(), [this] {
        // The balance on screen comes from UserInfoDate, so asking for the user again is what
        // renews it.
        SendCommand<MyCommandList::GetUserInfoCommand>();
        Query(0, "");
        UIHelper::Alert(AlertType::Success, "兑换成功！");
    });

    // One handler serves both drop-downs: whichever changes, the query carries both current
    // choices, so the filters combine.
    const auto onChosen = [this](int) {
        ShowChoices();
        Query(timeDropdown.Value(), ChosenText(typeDropdown));
    };
    timeDropdown.OnValueChanged(WhileShown(), onChosen);
    typeDropdown.OnValueChanged(WhileShown(), onChosen);
    exchangeBtn.OnClick(WhileShown(), [] { PanelService::Open<BalanceExchangePanel>(PanelLayer::PopUI); });
}

void BalanceRecordPanel::ShowBalance(const UserInfo& player) {
    coinCountText.SetText(Format("{0}", IsStones() ? player.gemstone : player.beans));
    totalFreezeText.SetText(Format("{0}", player.totalLockNum));
    nextFreezeText.SetText(Format("{0}", player.needLockNum));
    thawFreezeText.SetText(Format("{0}", player.userLockNum));
}

void BalanceRecordPanel::ShowTypes(const std::vector<FlowRecordTypeData>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const FlowRecordTypeData& type : types)
        names.push_back(type.typeName);
    typeDropdown.SetOptions(names);
    typeDropdown.SetValue(0);
    // During Init no handler is attached yet, so the texts have to be brought up to date here.
    ShowChoices();
}

void BalanceRecordPanel::ShowChoices() {
    const std::string type = ChosenText(typeDropdown);
    // With no types loaded the choice is empty, and the text falls back to 排序方式：全部.
    curTypeText.SetText("排序方式：" + (type.empty() ? "全部" : type));
    curTimeText.SetText("时间:" + ChosenText(timeDropdown));
}

void BalanceRecordPanel::Query(int dateType, const std::string& remark) {
    // The filters are captured by value and hold for whichever page the list asks for. With
    // dateType 2 and coin type 1, page 3 is requested as 3, "2", the remark and "1".
    _list.Query([dateType, remark, coinType = Data().CoinType](int page) {
        SendCommand<MyCommandList::GetPropertyRecordCommand>(page, std::to_string(dateType), remark,
                                                             std::to_string(coinType));
    });
}

} // namespace UI
