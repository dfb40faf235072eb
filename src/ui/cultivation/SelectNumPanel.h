/*
 * Declares the pop-up that turns one pill record into a refining request. It keeps the pill it was
 * opened with, while the count lives in InputComponent.
 */
#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "core/widgets/RowFill.h"
#include "items/cultivation/needMaterialsImage.h"

inline namespace UI {

struct SelectNumPanelData : PanelDataBase {
    std::int64_t id = 0; ///< of the pill
    PillInfoResp panelData;
};

/// Asks how many of a pill to refine, and lights the furnace.
class SelectNumPanel final : public PopUpPanel<SelectNumPanelData> {
public:
    static constexpr std::string_view Name = "SelectNumPanel";

    // Fills the id and the record from the same pill, so the two cannot disagree.
    static void OpenFor(const PillInfoResp& pill);

private:
    void OnOpen() override;
    void ShowPill();
    void ShowCount(int count);
    void Confirm();
    void OnRefiningStarted();

    ButtonPro& markBtn = Bind("markBtn");
    ButtonPro& dtBtn = Bind("dtBtn");
    ButtonPro& sureBtn = Bind("sureBtn");
    Image danBgImage = Bind("danBgImage");
    Image danImage = Bind("danImage");
    Text danNameText = Bind("danNameText");
    // Its CurValue is the one source of the count for the price, the tiles and the request.
    UI::InputComponent& InputComponent = Bind("InputComponent");
    View needMaterials = Bind("needMaterials");
    Template needMaterialsImage = Bind("needMaterialsImage");
    RowFill _tiles{*this};
    Image coinImg = Bind("coinImg");
    Text needCoinNumText = Bind("needCoinNumText");

    // Does not own the tiles; the pointers hold only until needMaterials is cleared, so the two
    // must be emptied together.
    std::vector<UI::needMaterialsImage*> _needMaterialList;
};

} // namespace UI
