#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Behaviour.h"

inline namespace Engine {

/// A `Label`, or any other item with a `text` and a `color`.
class Text : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    /// Shown letter for letter, so it is safe for whatever a player or a server wrote.
    void SetText(std::string_view text) const;
    /// With the tags <color=…>, <size=…>, <b> and <i>. Anything else is shown as it stands.
    void SetMarkup(std::string_view markup) const;
    /// What the player reads, without tags.
    [[nodiscard]] std::string GetText() const;

    [[nodiscard]] Color GetColor() const { return Property<Color>("color"); }
    void SetColor(Color color) const { SetProperty("color", color); }
};

/// A `Picture`.
class Image : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    /// The override while there is one, otherwise its own sprite.
    [[nodiscard]] Sprite GetSprite() const;
    void SetSprite(Sprite sprite) const;
    /// The built-in picture at that path.
    void SetSprite(const std::string& path) const { SetSprite(Sprite::Load(path)); }
    /// Shown in place of its own sprite; an empty one brings that back.
    void SetOverrideSprite(Sprite sprite) const;
    void SetNativeSize() const { SetSize(GetSprite().Size()); }

    [[nodiscard]] double Fill() const { return Property<double>("fill"); }
    void SetFill(double fill) const { SetProperty("fill", fill); }
    void SetTint(Color tint) const { SetProperty("tint", tint); }
    void SetAlphaHitTestThreshold(double alpha) const { SetProperty("alphaThreshold", alpha); }
};

/// A `Tappable`, as all of the kit's buttons are.
class Button : public Image {
public:
    using Image::Image;
    static bool Fits(const View& view);

    /// Also called while it is not interactable.
    void OnTap(Lifetime owner, std::function<void()> handler) const;

    [[nodiscard]] bool IsInteractable() const { return Property<bool>("interactable"); }
    void SetInteractable(bool isInteractable) const { SetProperty("interactable", isInteractable); }
    /// Empty when the button has no label.
    [[nodiscard]] Text Label() const;
};

/// The kit's `Input`.
class InputField : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    [[nodiscard]] std::string GetText() const { return Property<std::string>("text"); }
    /// Leaves the caret at the end.
    void SetText(const std::string& text) const;
    void SetInteractable(bool isInteractable) const { SetTakesInput(isInteractable); }

    /// Also called when code changes the text.
    void OnValueChanged(Lifetime owner, std::function<void(const std::string&)> handler) const;
};

/// The kit's `DropDown`.
class DropDown : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    /// The chosen index stays as it is.
    void SetOptions(const std::vector<std::string>& options) const { SetProperty("options", options); }
    [[nodiscard]] int Value() const { return Property<int>("value"); }
    void SetValue(int index) const { SetProperty("value", index); }
    /// Also called when code changes the value.
    void OnValueChanged(Lifetime owner, std::function<void(int)> handler) const;
};

/// The kit's `Bar`.
class Slider : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    void SetValue(double value, double maxValue) const;
    [[nodiscard]] Image FillImage() const;
};

/// The kit's `List`.
class ScrollView : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    /// 1 at the top, 0 at the bottom, and below 0 while it is pulled past its end. A list that fits is at 1 at rest.
    [[nodiscard]] double VerticalPosition() const { return Property<double>("position"); }
    void ScrollToTop() const;
    /// Called with the position. A turn of the wheel at the end counts as a pull past it.
    void OnScroll(Lifetime owner, std::function<void(double)> handler) const;
    /// Shows or hides the sketch that stands for no rows.
    void SetEmpty(bool isEmpty) const { SetProperty("empty", isEmpty); }
};

/// The kit's `DragArea`.
class DragArea : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    /// Called with each movement of a drag.
    void OnDrag(Lifetime owner, std::function<void(Vec2)> handler) const;
};

class Skeleton : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    /// Each replaces the running animation, whose callback is then never called. Time stands still while it is hidden.
    void Loop(std::string_view animation) const { Play(animation, true); }
    /// Stays on the last frame.
    void PlayOnce(std::string_view animation, std::function<void()> onComplete = {}) const {
        Play(animation, false, std::move(onComplete));
    }
    void Play(std::string_view animation, bool isLoop, std::function<void()> onComplete = {}) const;
    [[nodiscard]] std::string Animation() const;

    void SetSkin(const std::string& skin) const { SetProperty("skin", skin); }
    [[nodiscard]] Color Tint() const;
    void SetTint(Color tint) const;
};

/// A `Template`: a view to make copies of.
class Template : public View {
public:
    using View::View;
    static bool Fits(const View& view);

    [[nodiscard]] View InstantiateView(const View& parent) const;

    /// A copy under `parent`, with a `T` on it.
    template <class T>
    T& Instantiate(const View& parent) const {
        return InstantiateView(parent).Add<T>();
    }
};

} // namespace Engine
