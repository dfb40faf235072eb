/*
 * Turns a prefixed key into a package location, loads it and leaves the handle with
 * `RemoteAssetModule`, which holds it until `Release`.
 */
#include "core/assets/RemoteAssetResCreator.h"

#include "core/OmbrelApp.h"
#include "core/assets/RemoteAssetModule.h"
#include "engine/app/Log.h"

inline namespace Manage {

std::optional<std::filesystem::path> RemoteAssetResCreator::Load(AssetKind kind, std::string_view key) {
    std::string location(key);
    for (const std::string_view prefix : {"yoo://", "yoo:"}) {
        if (location.starts_with(prefix))
            location.erase(0, prefix.size());
    }
    AssetPackage& package = RemoteAssetModule::DefaultPackage();
    const AssetHandle handle = package.LoadAsset(kind, location);
    if (!handle) {
        Log::Warning("The package has nothing for the key {0}", key);
        return std::nullopt;
    }
    auto& assets = GetModel<RemoteAssetModule>();
    // This copy outlives the local handle and keeps the asset held after the return.
    assets.MassetHandles.push_back(handle);
    assets.MResourcePackage.push_back(&package);
    return *handle;
}

} // namespace Manage
