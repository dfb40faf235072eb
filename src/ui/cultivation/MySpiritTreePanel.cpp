/*
 * Shows the spirit tree's figures and hangs its ripe fruits at preset places. A click on one fruit
 * or on the collect button flies fruit to that button and sends a request. Its success event asks
 * for the tree again, and the new data rebuilds the fruits.
 */
#include "ui/cultivation/MySpiritTreePanel.h"

#include "command/SpiritTreeCommands.h"
#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "core/tools/WaitCache.h"
#include "model/AnimNames.h"
#include "ui/cultivation/SpiritTreeRecordPanel.h"
#include "ui/cultivation/TreeRulePanel.h"

#include <algorithm>

inline namespace UI {

REGISTER_PANEL(MySpiritTreePanel);

void MySpiritTreePanel::OnOpen() {
    GetModel<SpiritTreeModel>().SpiritTreeInfo.Subscribe(WhileShown(), [this](const auto& tree) { ShowTree(tree); });
    RegisterEvent<MyEventList::DoReceiveFruitEvent>(WhileShown(),
                                                    [] { SendCommand<MyCommandList::GetSpiritInfoCommand>(); });
    contributionListBtn.OnClick(WhileShown(), [] { PanelService::Open<SpiritTreeRecordPanel>(PanelLayer::PopUI); });
    infoBtn.OnClick(WhileShown(), [] { PanelService::Open<TreeRulePanel>(PanelLayer::PopUI); });
    getFruitBtn.OnClick(WhileShown(), [this] { StartTask(CollectAllFruits()); });
    closeBtn.OnClick(WhileShown(), [this] { CloseSelf(); });

    SendCommand<MyCommandList::GetSpiritInfoCommand>();
    lingshu.Loop(lingshuAnimName::lingshu);
}

void MySpiritTreePanel::ShowTree(const SpiritTreeInfo& tree) {
    dayText.SetText(Shown(tree.dayPower));
    totalText.SetText(Shown(tree.allPower));
    fruitNumText.SetText(Format("{0}", tree.num));
    auraNumText.SetText(Shown(tree.currents));

    // The old fruits must go first, or each update would add another set on top.
    MyTools::ClearData(FruitParent);
    // The tree bears ten fruits at the most, however many are ripe.
    constexpr int MostFruits = 10;
    // With 14 ripe fruits and 8 places, 8 are hung. The cast gives std::min a list of one type.
    const int shown = std::min({tree.num, MostFruits, static_cast<int>(posList.size())});
    for (int spot = 0; spot < shown; ++spot) {
        auto& fruit = fruitTemplate.Instantiate<SpiritFruit>(FruitParent);
        fruit.GetView().SetWorldPosition(posList[spot].WorldPosition());
        // `fruit` refers to the created object, not to a loop variable's copy, so the handler may
        // use it after the loop for as long as that object exists.
        fruit.Init([this, &fruit] { PickFruit(fruit); });
    }
}

void MySpiritTreePanel::PickFruit(SpiritFruit& fruit) {
    fruit.MoveTo(getFruitBtn.GetView(), FlightSeconds);
    SendCommand<MyCommandList::DoReceiveFruitCommand>("0");
}

Task MySpiritTreePanel::CollectAllFruits() {
    for (const View& hanging : FruitParent.Children()) {
        if (auto* fruit = hanging.Get<SpiritFruit>())
            fruit->MoveTo(getFruitBtn.GetView(), FlightSeconds);
    }
    // The request waits for the flight to end, because its success leads to ShowTree, which clears
    // the fruits and would cut the flight short.
    co_await WaitCache::WaitForSeconds(FlightSeconds);
    SendCommand<MyCommandList::DoReceiveFruitCommand>("1");
}

} // namespace UI
