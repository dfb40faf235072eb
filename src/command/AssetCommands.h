/*
 * Starts the asset update and releases the assets again, both by way of `RemoteAssetModule`. The
 * download command carries its settings from construction to `Execute`, where they go into the
 * module.
 */
#pragma once

#include "core/OmbrelApp.h"
#include "core/assets/RemoteAssetModule.h"

inline namespace Command {
namespace MyCommandList {

/// Brings the asset package up to date. `StartGamesEvent` follows when it is ready.
class CmdStartAssetDownload final : public CommandBase {
public:
    CmdStartAssetDownload(PackagePlayMode playMode, std::string defaultHostServer, std::string fallbackHostServer)
        : _playMode(playMode), _defaultHostServer(std::move(defaultHostServer)),
          _fallbackHostServer(std::move(fallbackHostServer)) {}

    void Execute() override {
        auto& assets = GetModel<RemoteAssetModule>();
        // All three settings are written before `GotoDownload`, so that the download cannot start
        // with values left from an earlier run.
        assets.PlayMode = _playMode;
        assets.DefaultHostServer = _defaultHostServer;
        assets.FallbackHostServer = _fallbackHostServer;
        assets.GotoDownload();
    }

private:
    PackagePlayMode _playMode;
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

// Hands straight over to the module and sends no event itself.
struct CmdAssetRelease final : CommandBase {
    void Execute() override { GetModel<RemoteAssetModule>().Release(); }
};

} // namespace MyCommandList
} // namespace Command
