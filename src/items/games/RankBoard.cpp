/*
 * Shows a ranking in a pop-up that owns the bound widgets. Open writes the titles and subscribes
 * to the rankings in the user model, and each board that arrives goes to Show. Show rebuilds the
 * rows, fills the podium from the first entries and writes the player's own row from separate
 * fields of the board. Rows and podium figures share one helper for the portrait.
 */
#include "items/games/RankBoard.h"

#include "core/OmbrelApp.h"
#include "core/tools/MyTools.h"
#include "core/widgets/PagedList.h"
#include "model/UserInfoModel.h"

inline namespace UI {
namespace {

constexpr int MedalCount = 3;

// The podium and the own row outlast a change of week, so nothing of the earlier entry may stay on them.
void ShowHead(HeadControl& head, const std::string& url, int rank) {
    head.ClearHead();
    if (!url.empty())
        head.SetHead(url);
    // Rank 2 asks for mask 2 and rank 7 for mask 7, while a rank of 0 falls back to 4, the first
    // number after the medals.
    head.SetHeadMask(rank > 0 ? rank : MedalCount + 1);
}

} // namespace

void RankRecord::Init(const std::string& headImg, int rank, std::string_view nickName, double totalProfit) {
    ShowHead(head, headImg, rank);
    nickNameText.SetText(nickName);
    amountText.SetText(Shown(totalProfit));

    // Rank 2 shows the picture rank_icon_2, rank 4 shows the number 4, and rank 0 shows the text
    // for having no place. Exactly one of picture and text is active.
    const bool hasMedal = rank > 0 && rank <= MedalCount;
    rankImg.SetActive(hasMedal);
    rankIdText.SetActive(!hasMedal);
    if (hasMedal)
        rankImg.SetSprite(Format("Image/Common/rank_icon_{0}", rank));
    else
        rankIdText.SetText(rank > 0 ? Format("{0}", rank) : "未上榜");
}

void RankPerson::Init(const RankRecordInfo& entry) {
    ShowHead(headControl, entry.head, entry.rank);
    nickNameText.SetText(entry.nickName);
    amountText.SetText(Shown(entry.totalProfit));
}

void RankBoard::Open(std::string_view title, std::string_view figureTitle) {
    titleText.SetText(title);
    contentTitle3.SetText(figureTitle);
    rankTipsText.SetText("排行榜仅展示前10名");
    // The handler captures this, so the board must live at least as long as its owner is shown.
    GetModel<UserInfoModel>().RankRecords.Subscribe(_owner.WhileShown(), [this](const auto& board) { Show(board); });
}

void RankBoard::Show(const RankRecordData& board) {
    const auto& entries = board.rankingList;
    // The rows of the previous board go first, or the new ones would be added to them.
    MyTools::ClearData(Content);
    _rows.Start(entries, [this](const RankRecordInfo& entry) {
        rowTemplate.Instantiate<RankRecord>(Content).Init(entry.head, entry.rank, entry.nickName, entry.totalProfit);
    });
    // Figures are filled by position in the list, not by the rank in the entry. With two entries,
    // the first two figures are filled and the third is hidden.
    for (std::size_t place = 0; place < _RankPerson.size(); ++place) {
        _RankPerson[place]->GetView().SetActive(place < entries.size());
        if (place < entries.size())
            _RankPerson[place]->Init(entries[place]);
    }
    myRankRecord.Init(board.head, board.num, board.nickName, board.totalProfit);
    updateTimeText.SetText(Format("更新时间：{0}", board.time));
    Scroll.SetEmpty(entries.empty());
    Scroll.ScrollToTop();
}

} // namespace UI
