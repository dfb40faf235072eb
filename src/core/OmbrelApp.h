#pragma once

#include "engine/app/AppContainer.h"

inline namespace Manage {

/// The application container. The functions below it are how panels, rows and commands reach it.
class OmbrelApp final : public AppContainer<OmbrelApp> {
    void Init() override;
};

template <std::derived_from<ModelBase> T>
T& GetModel() {
    return OmbrelApp::Instance().Get<T>();
}

template <std::derived_from<SystemBase> T>
T& GetSystem() {
    return OmbrelApp::Instance().Get<T>();
}

template <std::derived_from<UtilityBase> T>
T& GetUtility() {
    return OmbrelApp::Instance().Get<T>();
}

/// Builds the command from the arguments and executes it.
template <std::derived_from<CommandBase> T, class... Args>
void SendCommand(Args&&... args) {
    const std::shared_ptr<CommandBase> command = std::make_shared<T>(std::forward<Args>(args)...);
    command->Execute();
}

template <class Event>
void SendEvent(const Event& event) {
    OmbrelApp::Instance().Events().Send(event);
}

/// The handler takes the event, or nothing.
template <class Event, class Handler>
void RegisterEvent(Lifetime owner, Handler handler) {
    OmbrelApp::Instance().Events().Register<Event>(std::move(owner), std::move(handler));
}

} // namespace Manage
