#pragma once

#include "core/GameManage.h"
#include "core/widgets/ButtonPro.h"
#include "engine/panel/PanelBase.h"

inline namespace UI {

/// A panel whose body, `main`, grows when it is shown, and shrinks away when its `closeBtn` is tapped.
template <class PanelData>
class PopUpPanel : public Panel<PanelData> {
public:
    /// The body takes no taps while it shrinks, so a hasty second tap cannot repeat an action.
    void ShrinkAndClose() {
        main.SetTakesInput(false);
        _scaling.Stop();
        _scaling = this->Play(Tween::Scale(main, 0, GameManage::TransitionTime).Then([this] { this->CloseSelf(); }));
    }

protected:
    enum class Entrance { PopIn, AtOnce };

    explicit PopUpPanel(Entrance entrance = Entrance::PopIn) {
        if (entrance == Entrance::PopIn)
            main.SetScale(0);
        if (closeBtn)
            closeBtn->OnClick(this->WhileAlive(), [this] { OnCloseClicked(); });
    }

    virtual void OnCloseClicked() { ShrinkAndClose(); }

    View main = this->Bind("main");
    ButtonPro* closeBtn = this->BindOptional("closeBtn");

private:
    void Appear() final {
        main.SetTakesInput(true);
        _scaling.Stop();
        _scaling = this->Play(Tween::Scale(main, 1, GameManage::TransitionTime));
    }

    Job _scaling;
};

} // namespace UI
