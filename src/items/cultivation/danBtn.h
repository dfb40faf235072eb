#pragma once

#include "core/tools/MyTools.h"
#include "ui/cultivation/SelectNumPanel.h"

inline namespace UI {

/// A pill on the scroll before the furnace.
class danBtn final : public Behaviour {
public:
    void Init(const PillInfoResp& pill) {
        // The four lesser pills share one frame.
        danBgImage.SetSprite(MyTools::GetImageBackground(ItemKind::Pill, pill.pillId < 5 ? 7 : pill.pillId, false));
        danImage.SetSprite(MyTools::GetMaterialImage(ItemKind::Pill, pill.pillId));
        danNameText.SetText(pill.pillTitle);
        _danBtn.SetClick([pill] { SelectNumPanel::OpenFor(pill); });
    }

private:
    ButtonPro& _danBtn = Bind("_danBtn");
    Image danBgImage = Bind("danBgImage");
    Image danImage = Bind("danImage");
    Text danNameText = Bind("danNameText");
};

} // namespace UI
