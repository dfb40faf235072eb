#pragma once

#include "engine/app/Log.h"
#include "engine/app/Shared.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Stage.h"

inline namespace Tools {

/// A behaviour of which one lives at a time: the first that is placed on a view, or one made on first use. `T` declares
/// its `TypeName`. Like every behaviour it belongs to the main thread.
template <class T>
class SceneSingleton : public Behaviour {
public:
    static T& Instance() {
        if (!Shared<State>().instance) {
            const View view = Stage::MakePersistent(Format("{0}(Singleton) ", T::TypeName));
            Log::Debug("[Singleton] An instance of {0} is needed, so '{1}' was created", T::TypeName, view.Name());
            view.Add<T>();
        }
        return *Shared<State>().instance.Get();
    }

protected:
    /// For the first instance only, even when a later one takes its place.
    virtual void Init() {}

private:
    struct State {
        Ref<T> instance;
        bool isInitialized = false;
    };

    void OnCreate() final {
        State& state = Shared<State>();
        if (state.instance) {
            Log::Error("Another instance of {0} is already exist! Destroying self...", T::TypeName);
            GetView().Destroy();
            return;
        }
        state.instance = static_cast<T&>(*this);
        if (!std::exchange(state.isInitialized, true))
            Init();
    }
};

} // namespace Tools
