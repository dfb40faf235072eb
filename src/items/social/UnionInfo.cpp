/*
 * Fills a row of the chamber list and shows one of two buttons, depending on whether the player
 * has joined. Both open the same panel.
 */
#include "items/social/UnionInfo.h"

#include "core/UIManager.h"
#include "ui/social/UnionInfoPanel.h"

inline namespace UI {

void UnionInfo::Init(const ChamberData& data) {
    // The head is optional here; without one the portrait stays as it was.
    if (data.head)
        head.SetHead(*data.head);
    nameText.SetText(data.nickName);
    // With every digit, where `Format` would round to 15.
    numText.SetText(fmt::format("{}", data.pledge));
    myUnionBtn.SetActive(data.IsJoined());
    lookUnionBtn.SetActive(!data.IsJoined());
    const auto lookInside = [id = data.chamberId] {
        PanelService::Open<UnionInfoPanel>(PanelLayer::PopUI, {.id = id});
    };
    myUnionBtn.SetClick(lookInside);
    lookUnionBtn.SetClick(lookInside);
}

} // namespace UI
