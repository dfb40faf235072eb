#pragma once

#include "core/tools/MyTools.h"
#include "model/AlchemyRecords.h"

inline namespace UI {

/// One material of a pill.
class needMaterialsImage final : public Behaviour {
public:
    /// The corner tip shows the grade of the pill, which is its id.
    void Init(const PropInfoResp& material, std::int64_t pillId) {
        needMaterialsBgImage.SetSprite(MyTools::GetImageBackground(ItemKind::Material, material.id, true));
        _needMaterialsImage.SetSprite(MyTools::GetMaterialImage(ItemKind::Material, material.id));
        needProperty.SetSprite(MyTools::GetMaterialTipImages(pillId));
        needMaterialsNameText.SetText(material.title);
        ChangeCount(material.num);
    }

    void ChangeCount(int count) { needMaterialsNumText.SetText(Format("X{0}", count)); }

private:
    Image needMaterialsBgImage = Bind("needMaterialsBgImage");
    Image _needMaterialsImage = Bind("_needMaterialsImage");
    Image needProperty = Bind("needProperty");
    Text needMaterialsNumText = Bind("needMaterialsNumText");
    Text needMaterialsNameText = Bind("needMaterialsNameText");
};

} // namespace UI
