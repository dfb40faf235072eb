#pragma once

#include "engine/scene/Views.h"

#include <span>

inline namespace UI {

/// The button used everywhere: it clicks, can be chosen like a tab, shows a dot for new content and may debounce.
class ButtonPro final : public Behaviour {
public:
    static bool Fits(const View& view) { return Button::Fits(view); }

    ButtonPro();

    void OnClick(Lifetime owner, std::function<void()> listener);
    /// In place of every other listener, for as long as the button lives. For a row that is filled anew.
    void SetClick(std::function<void()> listener);
    void RemoveAllListeners() { _clicked.Clear(); }

    [[nodiscard]] bool IsInteractable() const { return _button.IsInteractable(); }
    void SetInteractable(bool isInteractable) { _button.SetInteractable(isInteractable); }
    void SetActive(bool isActive) { _button.SetActive(isActive); }

    [[nodiscard]] bool IsChoose() const { return _isChoose; }
    void SetIsChoose(bool isChoose);
    static void ResetBtnChooseState(std::span<ButtonPro* const> buttons);
    /// The button then shows one of these two built-in pictures whenever its chosen state changes.
    void RegisterClickSpriteResourceUrl(const std::string& chooseUrl, const std::string& unChooseUrl);

    [[nodiscard]] bool HasNew() const { return _button.Property<bool>("hasNew"); }
    void SetHasNew(bool hasNew) { _button.SetProperty("hasNew", hasNew); }
    static void ResetBtnHasNewState(std::span<ButtonPro* const> buttons);

    [[nodiscard]] std::string GetText() const { return _button.Label().GetText(); }
    void SetText(std::string_view text);
    [[nodiscard]] const Image& BtnImage() const { return _button; }

    std::function<void(bool isChoose)> OnChoose;
    /// A burst of taps then counts once, 0.2 s after its last. Buttons of the same name share a burst.
    bool OpenDebounce = false;
    std::string DebounceKey;
    /// Leaves out the click.
    bool IsSilent = false;

private:
    void OnPointerClick();
    void Press();
    void OnChooseValueChanged(bool isChoose);

    Button _button{GetView().Item()};
    Signal<> _clicked;
    bool _isChoose = false;
    std::function<void(bool isChoose)> _rgsOnChoose;
};

} // namespace UI
