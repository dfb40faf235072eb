/*
 * Shows one trade made against an order, with the member on the other side of it. The overload of
 * Init picks that member: the buyer for a sell record, the seller for a want record. Both then
 * pass through the same Show.
 */
#pragma once

#include "core/widgets/HeadControl.h"
#include "model/MarketRecords.h"

inline namespace UI {

/// One trade that another player made against an order.
class ProductRecordInfo final : public Behaviour {
public:
    void Init(const MarketSellRecord& trade) {
        Show(trade, trade.buyMemberNickName, trade.buyMemberInviteCode, trade.buyMemberHeadImg);
    }

    void Init(const MarketWantRecord& trade) {
        Show(trade, trade.saleMemberNickName, trade.saleMemberInviteCode, trade.saleMemberHeadImg);
    }

private:
    // The auto parameter lets both record types share this code. Each must offer num, title and
    // createTime; the member's fields are named differently in the two types, so they come as
    // separate arguments.
    void Show(const auto& trade, const std::string& nickName, const std::string& inviteCode,
              const std::string& headUrl) {
        nameText.SetText(nickName);
        idText.SetText("ID:" + inviteCode);
        buyNumText.SetText(Format("购买了{0}个{1}", trade.num, trade.title));
        recordTimeText.SetText(trade.createTime);
        head.SetHead(headUrl);
    }

    HeadControl& head = Bind("head");
    Text nameText = Bind("nameText");
    Text idText = Bind("idText");
    Text recordTimeText = Bind("recordTimeText");
    Text buyNumText = Bind("buyNumText");
};

} // namespace UI
