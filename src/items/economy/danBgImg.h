#pragma once

#include "core/tools/MyTools.h"
#include "core/widgets/RowFill.h"
#include "model/LotteryRecords.h"

inline namespace UI {

/// A prize of the lottery: on the board, just won, or won in the past.
class danBgImg final : public Behaviour {
public:
    void Init(const LotteryConfig& prize) { Show(prize.Kind(), prize.configId, prize.title, prize.reward); }
    void Init(const LotteryReward& prize) { Show(prize.Kind(), prize.configId, prize.name, prize.amount); }
    void Init(const MemberLotteryRecord& prize) { Show(prize.Kind(), prize.item_id, prize.name, prize.reward); }

    /// Puts a tile for each prize in place of what the container holds.
    template <class Prize>
    static void Fill(RowFill& fill, const View& container, const Template& tile, const std::vector<Prize>& prizes) {
        MyTools::ClearData(container);
        fill.Start(prizes,
                   [container, tile](const Prize& prize) { tile.Instantiate<danBgImg>(container).Init(prize); });
    }

private:
    void Show(int kind, std::int64_t id, std::string_view name, Decimal amount) {
        MyTools::ShowItem(danImg, _danBgImg, kind, id);
        danNameText.SetText(name);
        danNumText.SetText(Format("x{0}", amount));
    }

    Image _danBgImg = Bind("_danBgImg");
    Image danImg = Bind("danImg");
    Text danNameText = Bind("danNameText");
    Text danNumText = Bind("danNumText");
};

} // namespace UI
