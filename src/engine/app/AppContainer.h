#pragma once

#include "engine/app/EventBus.h"

inline namespace Engine {

/// Something that the container holds. `Init` runs once, after every registration.
class ContainerMember {
public:
    ContainerMember() = default;
    ContainerMember(const ContainerMember&) = delete;
    ContainerMember& operator=(const ContainerMember&) = delete;
    virtual ~ContainerMember() = default;

    virtual void Init() {}
};

class ModelBase : public ContainerMember {};
class SystemBase : public ContainerMember {};
class UtilityBase : public ContainerMember {};

/// Executed once, when it is sent. A command that waits for something keeps itself alive with `shared_from_this`.
class CommandBase : public std::enable_shared_from_this<CommandBase> {
public:
    virtual ~CommandBase() = default;
    virtual void Execute() = 0;
};

/// Holds the application's models, systems and utilities, and carries its events. `App` registers them in `Init`.
template <class App>
class AppContainer {
public:
    virtual ~AppContainer() = default;

    /// The one container, built on first use.
    static App& Instance() {
        AppContainer& container = Shared<App>();
        if (!container._isBuilt)
            container.Build();
        return static_cast<App&>(container);
    }

    template <class Member>
    Member& Get() {
        return static_cast<Member&>(*_byType.at(typeid(Member)));
    }

    EventChannel& Events() { return _events; }

protected:
    virtual void Init() = 0;

    template <class... Members>
    void Register() {
        (_byType.emplace(typeid(Members), _members.emplace_back(std::make_unique<Members>()).get()), ...);
    }

private:
    void Build() {
        _isBuilt = true;
        Init();
        for (const auto& member : _members)
            member->Init();
    }

    bool _isBuilt = false;
    std::vector<std::unique_ptr<ContainerMember>> _members;
    std::map<std::type_index, ContainerMember*> _byType;
    EventChannel _events;
};

} // namespace Engine
