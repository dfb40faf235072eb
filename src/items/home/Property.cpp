/*
 * Writes a bar's fill and number, either from a value and its maximum or as a bar that is always
 * full.
 */
#include "items/home/Property.h"

#include "core/tools/MyTools.h"
#include "engine/data/Format.h"

inline namespace UI {

void Property::BindBtnEvent(std::function<void()> action) {
    // A template without the button has nothing to bind, and the action is dropped.
    if (actionBtn)
        actionBtn->SetClick(std::move(action));
}

void Property::SetData(std::string_view title, int curValue, int maxValue) {
    titleText.SetText(title);
    slider.SetValue(curValue, maxValue);
    // A value of 30 out of 100 reads 30/100, but only 30 under the spirit power title. The title
    // text itself decides, so it must match the constant exactly.
    numText.SetText(title == SpiritPowerTitle ? Format("{0}", curValue) : Format("{0}/{1}", curValue, maxValue));
}

void Property::SetData(bool isMaxValue, float curValue) {
    slider.SetValue(1, 1);
    numText.SetText(isMaxValue ? "已满级" : Format("{0}", curValue));
}

void Property::SetFill(int type) {
    slider.FillImage().SetSprite(MyTools::GetEmpiricalImg(2, type));
}

} // namespace UI
