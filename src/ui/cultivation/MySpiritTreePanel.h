/*
 * Declares the spirit tree screen: one tree record fills the view and its counters, and fruits
 * leave the tree singly through PickFruit or together through CollectAllFruits.
 */
#pragma once

#include "engine/panel/PanelBase.h"
#include "items/cultivation/SpiritFruit.h"
#include "model/SpiritTreeRecords.h"

inline namespace UI {

struct MySpiritTreePanelData : PanelDataBase {};

/// The spirit tree, whose fruits are picked one by one or all at once.
class MySpiritTreePanel final : public Panel<MySpiritTreePanelData> {
public:
    static constexpr std::string_view Name = "MySpiritTreePanel";

private:
    static constexpr double FlightSeconds = 1;

    void OnOpen() override;
    void ShowTree(const SpiritTreeInfo& tree);
    void PickFruit(SpiritFruit& fruit);
    // A coroutine, so it can wait between steps without blocking the UI; the members it uses must
    // still exist whenever it resumes.
    Task CollectAllFruits();

    Skeleton lingshu = Bind("lingshu");
    Template fruitTemplate = Bind("fruitTemplate");
    View FruitParent = Bind("FruitParent");
    // One name binds a whole list of views here, unlike the single bindings around it.
    std::vector<View> posList = Bind("posList");
    ButtonPro& closeBtn = Bind("closeBtn");
    ButtonPro& infoBtn = Bind("infoBtn");
    ButtonPro& contributionListBtn = Bind("contributionListBtn");
    ButtonPro& getFruitBtn = Bind("getFruitBtn");
    Text auraNumText = Bind("auraNumText");
    Text dayText = Bind("dayText");
    Text totalText = Bind("totalText");
    Text fruitNumText = Bind("fruitNumText");
};

} // namespace UI
