#pragma once

#include "engine/scene/View.h"
#include "engine/time/Tween.h"

#include <concepts>

inline namespace Engine {

/// What `Behaviour::Bind` found. It becomes whatever the field is: a view, a nested behaviour, or a vector of either
/// for all the views of that name.
class Binding {
public:
    Binding(View root, std::string_view name, bool isRequired);

    template <std::derived_from<View> T>
    operator T() const {
        return As<T>(Only());
    }

    template <std::derived_from<Behaviour> T>
    operator T&() const {
        return BehaviourOn<T>(Only());
    }

    template <std::derived_from<Behaviour> T>
    operator T*() const {
        return _found.empty() ? nullptr : &BehaviourOn<T>(Only());
    }

    template <class T>
    operator std::vector<T>() const {
        std::vector<T> all;
        for (const View& view : _found) {
            if constexpr (std::is_pointer_v<T>)
                all.push_back(&BehaviourOn<std::remove_pointer_t<T>>(view));
            else
                all.push_back(As<T>(view));
        }
        return all;
    }

private:
    [[nodiscard]] View Only() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    template <class T>
    T As(const View& view) const {
        if (view && !T::Fits(view))
            Fail("is of the wrong kind");
        return T(view.Item());
    }

    template <class T>
    T& BehaviourOn(const View& view) const {
        if (!T::Fits(view))
            Fail("is of the wrong kind");
        T* present = view.Get<T>();
        return present ? *present : view.Add<T>();
    }

    View _root;
    std::string _name;
    std::vector<View> _found;
};

/// Logic on a view, which owns it. Fields bind to the views that bear their names when it is made:
///
///     Text nameText = Bind("nameText");
///     ButtonPro& buyBtn = Bind("buyBtn");
///     std::vector<Skeleton> boss = Bind("boss");
class Behaviour {
public:
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    [[nodiscard]] const View& GetView() const { return _view; }

    /// Until the view is destroyed.
    [[nodiscard]] Lifetime WhileAlive() const;
    /// Until the view, or one above it, is hidden. Already over when it is hidden now.
    [[nodiscard]] Lifetime WhileShown() const;

    /// Tasks and tweens end when the view is hidden, and do not start while it is.
    Job StartTask(Task task);
    Job Play(Tween tween);
    /// Tweens go on.
    void StopAllTasks() { _tasks.End(); }

    /// Throws `TemplateError` when the view is missing, ambiguous or of another kind than the field.
    [[nodiscard]] Binding Bind(std::string_view name) const { return {_view, name, true}; }
    /// An absent view gives an empty handle or a null pointer.
    [[nodiscard]] Binding BindOptional(std::string_view name) const { return {_view, name, false}; }

    /// Whether a behaviour of this class can be bound to that view.
    static bool Fits(const View&) { return true; }

protected:
    /// Only through `View::Add`.
    Behaviour();

    /// Once it is whole and on its view.
    virtual void OnCreate() {}
    /// At the first frame in which the view is active.
    virtual void OnStart() {}
    virtual void OnDestroy() {}

    void RenewWhileShown() { _shown.End(); }

private:
    friend class View;
    friend struct Quick::Node;

    /// Tells the constructor its view, so that no class has to pass it down.
    static void PrepareFor(const View& view);

    [[nodiscard]] Lifetime IfShown(const Scope& scope) const;
    void EndWhatIsShown();
    void End();

    View _view;
    Scope _alive;
    Scope _shown;
    Scope _tasks;
    Scope _tweens;
    bool _hasStarted = false;
    bool _hasEnded = false;
};

/// A pointer to a behaviour that becomes null when its view is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& behaviour) : _behaviour(&behaviour), _alive(behaviour.WhileAlive()) {}

    [[nodiscard]] T* Get() const { return _alive.IsAlive() ? _behaviour : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    T* _behaviour = nullptr;
    Lifetime _alive;
};

template <class T, class... Args>
T& View::Add(Args&&... args) const {
    Behaviour::PrepareFor(*this);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& behaviour = *made;
    Adopt(std::move(made));
    return behaviour;
}

template <class T>
T* View::Get() const {
    return static_cast<T*>(FindBehaviour([](Behaviour& held) { return dynamic_cast<T*>(&held) != nullptr; }));
}

} // namespace Engine
