#pragma once

#include "engine/assets/ResourceLoader.h"

inline namespace Manage {

/// Loads the keys that start with "yoo://" or "yoo:" from the asset package.
class RemoteAssetResCreator final : public ResourceCreator {
public:
    [[nodiscard]] bool Match(std::string_view key) const override { return key.starts_with("yoo:"); }
    std::optional<std::filesystem::path> Load(AssetKind kind, std::string_view key) override;
};

} // namespace Manage
