/*
 * Declares the balance panel, whose CoinType decides the texts, the icon, the exchange button and
 * the records asked for. The handlers pass model data to the Show methods, and Query is the common
 * way to start the paged list over.
 */
#pragma once

#include "core/widgets/PagedList.h"
#include "core/widgets/PopUpPanel.h"
#include "model/PlayerRecords.h"
#include "model/WalletRecords.h"

inline namespace UI {

struct BalanceRecordPanelData : PanelDataBase {
    int CoinType = 0; ///< 0 copper coins, 1 spirit stones
};

/// One balance and its movements, by time and by type.
class BalanceRecordPanel final : public PopUpPanel<BalanceRecordPanelData> {
public:
    static constexpr std::string_view Name = "BalanceRecordPanel";

private:
    void OnOpen() override;
    void AddHandlers();
    void Init();
    void ShowBalance(const UserInfo& player);
    void ShowTypes(const std::vector<FlowRecordTypeData>& types);
    // Writes the current choices of both drop-downs into their texts and sends no request.
    void ShowChoices();
    // After a choice, dateType is the index in timeDropdown and remark is the text picked in
    // typeDropdown.
    void Query(int dateType, const std::string& remark);
    // Any CoinType other than 1 gets the copper texts and balance.
    [[nodiscard]] bool IsStones() const { return Data().CoinType == 1; }

    Image coinImg = Bind("coinImg");
    Text titleText = Bind("titleText");
    Text coinNameText = Bind("coinNameText");
    Text coinCountText = Bind("coinCountText");
    Text totalFreezeText = Bind("totalFreezeText");
    Text nextFreezeText = Bind("nextFreezeText");
    Text thawFreezeText = Bind("thawFreezeText");
    Text curTimeText = Bind("curTimeText");
    Text curTypeText = Bind("curTypeText");
    ButtonPro& exchangeBtn = Bind("exchangeBtn");
    DropDown timeDropdown = Bind("timeDropdown");
    DropDown typeDropdown = Bind("typeDropdown");
    PagedList _list{*this, {.threshold = 0.5}};
};

} // namespace UI
