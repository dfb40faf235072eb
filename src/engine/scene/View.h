#pragma once

#include "engine/app/Signal.h"
#include "engine/scene/Geometry.h"

#include <stdexcept>
#include <string>

class QQuickItem;
class QVariant;

namespace Quick {
struct Node;
}

inline namespace Engine {

class Behaviour;

/// A template that cannot be made, or that lacks what its behaviour needs.
struct TemplateError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A handle to something on the screen, cheap to copy. Once that is destroyed, or in an empty handle, every setter
/// does nothing and every getter gives a default.
class View {
public:
    View() = default;
    explicit View(QQuickItem* item);

    /// Makes the named template under `parent`. Throws `TemplateError`.
    static View FromTemplate(const std::string& name, const View& parent);
    /// Draws nothing; for a behaviour that needs no template.
    static View MakeEmpty(const std::string& name, const View& parent);

    explicit operator bool() const { return Item() != nullptr; }
    friend bool operator==(const View&, const View&) = default;

    [[nodiscard]] std::string Name() const;
    void SetName(const std::string& name) const;

    /// True when it and every view above it is shown.
    [[nodiscard]] bool IsActive() const;
    void SetActive(bool isActive) const;

    /// Its centre, from its parent's centre, with y up. A view that code moves has no anchors.
    [[nodiscard]] Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    /// The same from the centre of the screen.
    [[nodiscard]] Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position) const;

    [[nodiscard]] Vec2 Size() const;
    void SetSize(Vec2 size) const;
    [[nodiscard]] double Scale() const;
    void SetScale(double scale) const;
    void SetMirrored(bool isMirrored) const;
    /// A passing factor on top of the scale, which it leaves as it is.
    void SetPunch(double factor) const;

    /// Alpha and input hold for all that is inside the view, as a group.
    [[nodiscard]] double Alpha() const;
    void SetAlpha(double alpha) const;
    void SetTakesInput(bool takesInput) const;

    [[nodiscard]] View Parent() const;
    /// Keeps its place on the screen, and puts it in front of its new siblings.
    void SetParent(const View& parent) const;
    void BringToFront() const;
    [[nodiscard]] std::vector<View> Children() const;
    /// The views of that name inside it, in the template's order, not looking into nested widgets.
    [[nodiscard]] std::vector<View> FindAll(std::string_view name) const;

    /// Hides it and ends all that it and the views inside it own. It is freed at the end of the frame, so a handler
    /// may destroy its own view.
    void Destroy() const;

    [[nodiscard]] bool HasProperty(const char* name) const;
    /// A value that the template declares: bool, int, double, std::string, Color, or a vector of strings or colours.
    /// Both throw `TemplateError` when it has no such property.
    template <class T>
    [[nodiscard]] T Property(const char* name) const;
    template <class T>
    void SetProperty(const char* name, const T& value) const;

    /// Puts a new behaviour on the view, which owns it. Defined in Behaviour.h.
    template <class T, class... Args>
    T& Add(Args&&... args) const;
    template <class T>
    T* Get() const;

    /// For the engine's own use.
    [[nodiscard]] QQuickItem* Item() const;
    [[nodiscard]] std::string TemplateName() const;
    static bool Fits(const View&) { return true; }

protected:
    void OnSignal(const char* signature, Lifetime owner, std::function<void()> handler) const;

private:
    void Adopt(std::unique_ptr<Behaviour> behaviour) const;
    [[nodiscard]] Behaviour* FindBehaviour(bool (*matches)(Behaviour&)) const;

    std::shared_ptr<Quick::Node> _node;
};

} // namespace Engine
