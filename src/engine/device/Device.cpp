/*
 * Holds the one current device; Install must come before Current, which dereferences the pointer.
 */
#include "engine/device/Device.h"

#include "engine/app/Shared.h"

inline namespace Engine {

Device& Device::Current() {
    return *Shared<std::shared_ptr<Device>>();
}

void Device::Install(std::shared_ptr<Device> device) {
    Shared<std::shared_ptr<Device>>() = std::move(device);
}

} // namespace Engine
