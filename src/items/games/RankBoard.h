#pragma once

#include "core/widgets/HeadControl.h"
#include "core/widgets/RowFill.h"
#include "model/WalletRecords.h"

inline namespace UI {

/// A row of a board, or the player's own place below it.
class RankRecord final : public Behaviour {
public:
    /// A rank of 0 is no place on the board.
    void Init(const std::string& headImg, int rank, std::string_view nickName, double totalProfit);

private:
    HeadControl& head = Bind("head");
    Image rankImg = Bind("rankImg");
    Text rankIdText = Bind("rankIdText");
    Text nickNameText = Bind("nickNameText");
    Text amountText = Bind("amountText");
};

/// One of the three on the podium.
class RankPerson final : public Behaviour {
public:
    void Init(const RankRecordInfo& entry);

private:
    HeadControl& headControl = Bind("headControl");
    Text nickNameText = Bind("nickNameText");
    Text amountText = Bind("amountText");
};

/// What the ranking pop-ups share. It binds its owner's titles, podium, list and own row.
class RankBoard {
public:
    explicit RankBoard(const Behaviour& owner) : _owner(owner) {}

    /// Sets the titles, and shows every ranking that arrives until the owner is hidden.
    void Open(std::string_view title, std::string_view figureTitle);

private:
    void Show(const RankRecordData& board);

    const Behaviour& _owner;
    Text titleText = _owner.Bind("titleText");
    Text contentTitle3 = _owner.Bind("contentTitle3");
    ScrollView Scroll = _owner.Bind("Scroll");
    View Content = _owner.Bind("Content");
    Template rowTemplate = _owner.Bind("rowTemplate");
    RowFill _rows{_owner};
    std::vector<RankPerson*> _RankPerson = _owner.Bind("_RankPerson");
    RankRecord& myRankRecord = _owner.Bind("myRankRecord");
    Text rankTipsText = _owner.Bind("rankTipsText");
    Text updateTimeText = _owner.Bind("updateTimeText");
};

} // namespace UI
