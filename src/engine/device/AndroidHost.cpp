#include "engine/device/AndroidHost.h"

#include "engine/app/Shared.h"

inline namespace Engine {

AndroidHost* AndroidHost::Current() {
    return Shared<std::shared_ptr<AndroidHost>>().get();
}

void AndroidHost::Install(std::shared_ptr<AndroidHost> host) {
    Shared<std::shared_ptr<AndroidHost>>() = std::move(host);
}

} // namespace Engine
