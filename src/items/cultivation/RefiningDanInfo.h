/*
 * Shows one pill's recipe: its cost, time, result and pictures, then a tile for each material.
 * Init sets the single views itself and hands the materials to the RowFill, whose callback
 * instantiates and fills one tile under the content view. The refining button passes a copy of the
 * whole pill to SelectNumPanel.
 */
#pragma once

#include "core/widgets/ColorControl.h"
#include "core/widgets/RowFill.h"
#include "items/cultivation/needMaterialsImage.h"
#include "ui/cultivation/SelectNumPanel.h"

inline namespace UI {

/// The recipe of one pill.
class RefiningDanInfo final : public Behaviour {
public:
    void Init(const PillInfoResp& pill) {
        needCoinNumText.SetText(Format("x {0}", pill.amount));
        danNameText.SetText(pill.pillTitle);
        // The colour index is one below the pill id, so id 1 takes colour 0 and id 5 takes colour
        // 4.
        danNameText.SetColor(ColorControl::Instance().GetColor(ClampToInt(pill.pillId) - std::int64_t(1)));
        timeText.SetText(Format("{0}", pill.times));
        danResultText.SetText(pill.content);
        NeedCoinImage.SetSprite(MyTools::GetMaterialImage(pill.PriceKind(), 1));
        danImage.SetSprite(MyTools::GetDanImageBackground(pill.pillId));
        _tiles.Start(pill.propInfoResps, [this, pillId = pill.pillId](const PropInfoResp& material) {
            // The type needs its UI:: prefix, since the member of the same name hides it inside
            // this class.
            needMaterialsImage.Instantiate<UI::needMaterialsImage>(content).Init(material, pillId);
        });
        refiningBtn.SetClick([pill] { SelectNumPanel::OpenFor(pill); });
    }

private:
    Template needMaterialsImage = Bind("needMaterialsImage");
    Text danNameText = Bind("danNameText");
    Text timeText = Bind("timeText");
    Text danResultText = Bind("danResultText");
    Text needCoinNumText = Bind("needCoinNumText");
    Image danImage = Bind("danImage");
    Image NeedCoinImage = Bind("NeedCoinImage");
    ButtonPro& refiningBtn = Bind("refiningBtn");
    View content = Bind("content");
    RowFill _tiles{*this};
};

} // namespace UI
