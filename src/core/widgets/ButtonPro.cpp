/*
 * Turns taps into clicks for listeners and keeps the button's chosen state and label. A tap
 * reaches `Press` at once or through the shared debounce, and `Press` alone decides whether the
 * listeners hear of it. Changes of the chosen state go through `SetIsChoose`, which passes on real
 * changes only.
 */
#include "core/widgets/ButtonPro.h"

#include "core/GameManage.h"
#include "core/tools/MyTools.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioPlayer.h"

inline namespace UI {

ButtonPro::ButtonPro() {
    _button.OnTap(WhileAlive(), [this] { OnPointerClick(); });
}

void ButtonPro::OnClick(Lifetime owner, std::function<void()> listener) {
    _clicked.Subscribe(std::move(owner), std::move(listener));
}

void ButtonPro::SetClick(std::function<void()> listener) {
    // This drops listeners added through `OnClick` by other owners as well.
    RemoveAllListeners();
    OnClick(WhileAlive(), std::move(listener));
}

void ButtonPro::OnPointerClick() {
    if (OpenDebounce) {
        // The key is taken from the name at each tap, so a value set from outside is overwritten.
        DebounceKey = _button.Name();
        // The call comes later, when the button may be gone, so it holds a `Ref` and checks it
        // instead of capturing `this`.
        const auto press = [button = Ref(*this)] {
            if (button)
                button->Press();
        };
        MyTools::Debounce(GameManage::Instance(), press, 0.2, DebounceKey);
    } else {
        Press();
    }
    if (!IsSilent)
        AudioPlayer::PlaySound("click-1");
}

void ButtonPro::Press() {
    // Tested here and not at the tap, because a debounced button may have been hidden or disabled
    // in the meantime.
    if (_button.IsActive() && IsInteractable())
        _clicked.Emit();
}

void ButtonPro::SetIsChoose(bool isChoose) {
    // The new state is stored before anyone is told, so a handler that asks `IsChoose` gets the
    // new value.
    if (std::exchange(_isChoose, isChoose) != isChoose)
        OnChooseValueChanged(isChoose);
}

void ButtonPro::OnChooseValueChanged(bool isChoose) {
    _button.SetProperty("chosen", isChoose);
    if (_rgsOnChoose)
        _rgsOnChoose(isChoose);
    if (OnChoose)
        OnChoose(isChoose);
}

void ButtonPro::ResetBtnChooseState(std::span<ButtonPro* const> buttons) {
    for (ButtonPro* button : buttons)
        button->SetIsChoose(false);
}

void ButtonPro::RegisterClickSpriteResourceUrl(const std::string& chooseUrl, const std::string& unChooseUrl) {
    // Cleared before the check, so a blank address throws and also leaves the button without its
    // earlier pair of pictures.
    _rgsOnChoose = {};
    if (IsBlank(chooseUrl) || IsBlank(unChooseUrl))
        throw std::invalid_argument(Format("{0}: 参数不能为null", IsBlank(chooseUrl) ? "chooseUrl" : "unChooseUrl"));
    // Registering does not touch the current picture; it follows at the next change.
    // `TabGroup::UseSprites` therefore chooses each tab and then resets them all.
    _rgsOnChoose = [this, chooseUrl, unChooseUrl](bool isChoose) {
        _button.SetSprite(isChoose ? chooseUrl : unChooseUrl);
    };
}

void ButtonPro::ResetBtnHasNewState(std::span<ButtonPro* const> buttons) {
    for (ButtonPro* button : buttons)
        button->SetHasNew(false);
}

void ButtonPro::SetText(std::string_view text) {
    if (const Text label = _button.Label())
        label.SetText(text);
    else if (_button)
        Log::Error("按钮不带有Tmp_text组件");
}

} // namespace UI
