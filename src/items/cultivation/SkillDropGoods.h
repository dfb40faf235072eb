#pragma once

#include "core/tools/MyTools.h"
#include "core/widgets/RowFill.h"
#include "model/SkillRecords.h"

inline namespace UI {

/// An item that a skill can drop.
class SkillDropGoods final : public Behaviour {
public:
    /// Replaces what the container holds with a tile for each item.
    static void Fill(RowFill& fill, const View& container, const Template& tile,
                     const std::vector<SkillLevelPropConfig>& items) {
        MyTools::ClearData(container);
        fill.Start(items, [container, tile](const SkillLevelPropConfig& item) {
            tile.Instantiate<SkillDropGoods>(container).Init(item);
        });
    }

    void Init(const SkillLevelPropConfig& item) {
        danNameText.SetText(item.title);
        danNumText.SetText(Format("{0}", item.num));
        MyTools::ShowItem(danImage, danBgImage, item.Kind(), item.configId);
    }

private:
    Text danNameText = Bind("danNameText");
    Text danNumText = Bind("danNumText");
    Image danBgImage = Bind("danBgImage");
    Image danImage = Bind("danImage");
};

} // namespace UI
