/*
 * Plays the part of the Android host on a machine that is not a phone. Login succeeds a frame
 * after it is asked for, an advert opens as a web page, and an install reports success without
 * doing anything. Only the signature check does real work, by running apksigner and comparing the
 * digest it prints with the expected one.
 */
#include "engine/app/Log.h"
#include "engine/device/AndroidHost.h"
#include "engine/device/Device.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

inline namespace Engine {
namespace {

/// The certificates' digests in a report of `apksigner verify`.
QStringList SignersIn(const QString& report) {
    static const QRegularExpression line(R"(^Signer #\d+ certificate SHA-256 digest: ([0-9a-f]{64})$)",
                                         QRegularExpression::MultilineOption);
    QStringList digests;
    for (const QRegularExpressionMatch& match : line.globalMatch(report))
        digests += match.captured(1);
    return digests;
}

// The digest is put in lower case because SignersIn accepts only lower-case hex digits.
class SimulatedHost final : public AndroidHost {
public:
    SimulatedHost(std::string advertPage, const std::string& certificateDigest)
        : _advertPage(std::move(advertPage)), _certificateDigest(QString::fromStdString(certificateDigest).toLower()) {}

    void SdkLogin(const std::string&) override { Clock::Start(_alive.Current(), GrantLogin()); }

    // The page address must not have a query of its own, since one is appended here.
    void JumpToAD(const std::string& userId) override {
        Device::Current().OpenUrl(Format("{0}?userId={1}", _advertPage, PercentEncode(userId)));
    }

    std::shared_ptr<VibrationPlugin> MakeVibrationPlugin() override { return nullptr; }

    // isOwn is written only when apksigner exits with 0; in every other case the caller's value
    // stands, so it should start as false. It is a reference and must outlive the task.
    Task CheckApkSigner(std::filesystem::path apk, bool& isOwn) override {
        QProcess apksigner;
        apksigner.start("apksigner",
                        {"verify", "--print-certs", "--min-sdk-version", "24", QString::fromStdString(absolute(apk))});
        const QDeadlineTimer giveUp(std::chrono::minutes(1));
        // Polling once a frame keeps the game running while the tool works, for a minute at most.
        while (apksigner.state() != QProcess::NotRunning && !giveUp.hasExpired())
            co_await NextFrame();

        // QProcess reports UnknownError while nothing has gone wrong, so any other value means
        // that the tool did not start or crashed.
        if (apksigner.state() != QProcess::NotRunning || apksigner.error() != QProcess::UnknownError)
            Log::Warning("apksigner gave no verdict, so the package is refused");
        else if (apksigner.exitCode() == 0)
            isOwn = SignersIn(apksigner.readAllStandardOutput()) == QStringList(_certificateDigest);
    }

    bool InstallApk(const std::filesystem::path&) override { return true; }

private:
    Task GrantLogin() {
        // The result comes a frame later, so it is never emitted from inside SdkLogin.
        co_await NextFrame();
        LoginResult.Emit("simulated-authorisation");
    }

    std::string _advertPage;
    QString _certificateDigest;
    Scope _alive;
};

} // namespace

std::shared_ptr<AndroidHost> MakeSimulatedHost(std::string advertPage, const std::string& certificateDigest) {
    return std::make_shared<SimulatedHost>(std::move(advertPage), certificateDigest);
}

} // namespace Engine
