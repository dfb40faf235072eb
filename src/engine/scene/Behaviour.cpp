/*
 * Ties logic to one view and to scopes that close with it. View::Add leaves the view in a shared
 * slot through PrepareFor, and the constructor takes it from there, so that field initialisers can
 * already bind. Tasks and tweens start under scopes that EndWhatIsShown closes; End closes the
 * remaining one last.
 */
#include "engine/scene/Behaviour.h"

#include "engine/app/Log.h"

inline namespace Engine {
namespace {

View viewOfNextBehaviour;

} // namespace

Binding::Binding(View root, std::string_view name, bool isRequired)
    : _root(std::move(root)), _name(name), _found(_root.FindAll(name)) {
    if (isRequired && _found.empty())
        Fail("is missing");
}

View Binding::Only() const {
    // Several matches are an error for an optional binding too.
    if (_found.size() > 1)
        Fail("is there more than once");
    return _found.empty() ? View() : _found.front();
}

void Binding::Fail(std::string_view problem) const {
    throw TemplateError(Format("{0}: the view {1} of {2} {3}", _root.TemplateName(), _name, _root.Name(), problem));
}

void Behaviour::PrepareFor(const View& view) {
    if (!view)
        throw TemplateError("A behaviour was put on a view that is destroyed");
    viewOfNextBehaviour = view;
}

// The slot is emptied before the derived class's fields are made, since their bindings may add
// nested behaviours that fill it again.
Behaviour::Behaviour() : _view(std::exchange(viewOfNextBehaviour, {})) {}

Lifetime Behaviour::WhileAlive() const {
    return _hasEnded ? Lifetime() : _alive.Current();
}

Lifetime Behaviour::WhileShown() const {
    return IfShown(_shown);
}

Job Behaviour::StartTask(Task task) {
    return Clock::Start(IfShown(_tasks), std::move(task));
}

Job Behaviour::Play(Tween tween) {
    return Clock::Start(IfShown(_tweens), Tween::Run(std::move(tween)));
}

Lifetime Behaviour::IfShown(const Scope& scope) const {
    return !_hasEnded && _view.IsActive() ? scope.Current() : Lifetime();
}

void Behaviour::EndWhatIsShown() {
    _shown.End();
    _tasks.End();
    _tweens.End();
}

void Behaviour::End() {
    // Set before OnDestroy runs, so a second End returns at once and OnDestroy gets no live
    // lifetime for new work.
    if (std::exchange(_hasEnded, true))
        return;
    Log::Guarded([this] { OnDestroy(); });
    EndWhatIsShown();
    _alive.End();
}

} // namespace Engine
