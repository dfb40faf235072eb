#pragma once

#include "engine/time/Task.h"

#include <filesystem>
#include <string>

inline namespace Engine {

class VibrationPlugin {
public:
    virtual ~VibrationPlugin() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Cancel() = 0;
};

/// The Android activity that the game runs in, with WeChat's login, the advert page and the app's plug-ins.
class AndroidHost {
public:
    virtual ~AndroidHost() = default;

    /// Null on any other platform.
    static AndroidHost* Current();
    static void Install(std::shared_ptr<AndroidHost> host);

    /// The activity's "sdkLogin". Its result comes later, through `LoginResult`.
    virtual void SdkLogin(const std::string& argument) = 0;
    /// The activity's "jumpToAD".
    virtual void JumpToAD(const std::string& userId) = 0;
    /// Null when the machine cannot vibrate.
    virtual std::shared_ptr<VibrationPlugin> MakeVibrationPlugin() = 0;

    /// Sets `isOwn` only when the file is a valid package with the running client's certificate.
    virtual Task CheckApkSigner(std::filesystem::path apk, bool& isOwn) = 0;
    /// "安装apk" of the class "com.example.mylibrary.Install". True when the installer took the file.
    virtual bool InstallApk(const std::filesystem::path& apk) = 0;

    /// WeChat's authorisation code, or "cancel", "reject" or "otherError".
    Signal<const std::string&> LoginResult;
};

/// Stands in for the activity on a desktop: it grants every login, opens `advertPage` in the browser and accepts every
/// installation. Its signer check is real, against the SHA-256 digest of the client's certificate in hexadecimal.
std::shared_ptr<AndroidHost> MakeSimulatedHost(std::string advertPage, const std::string& certificateDigest);

} // namespace Engine
