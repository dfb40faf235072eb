#pragma once

#include "core/widgets/ButtonPro.h"

inline namespace UI {

/// A bar with its title and number. A template needs only the `slider`.
class Property final : public Behaviour {
public:
    static constexpr std::string_view SpiritPowerTitle = "灵力值:";

    void BindBtnEvent(std::function<void()> action);
    /// Spirit power is shown without its maximum.
    void SetData(std::string_view title, int curValue, int maxValue);
    /// A full bar.
    void SetData(bool isMaxValue, float curValue);
    void PlayJindutiaoAnim() { jindutiao.Loop("jingdutiao"); }
    void SetFill(int type);

private:
    Slider slider = Bind("slider");
    Text titleText = BindOptional("titleText");
    Text numText = BindOptional("numText");
    ButtonPro* actionBtn = BindOptional("actionBtn");
    Skeleton jindutiao = BindOptional("jindutiao");
};

} // namespace UI
