#include "core/BuildSettings.h"
#include "harness/LocalServer.h"
#include "harness/TempFolder.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QSettings>

namespace {

namespace fs = std::filesystem;

/// Only a start that finds no stored version writes this.
constexpr const char* FirstStart = "当前版本 - v";

/// The real `ombrel` in a window without a screen, against the local server, with its log at hand.
class Program {
public:
    Program(const LocalServer& server, const fs::path& dataFolder)
        // The login screen asks for the announcements when it shows.
        : _loginScreenShown(Format("返回 URL --- {0}/mp/baseConfig/getNoticePageList",
                                   BuildSettings::Load(server.SettingsFile()).apiBase)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(QString::fromStdString(fs::canonical("/proc/self/exe").replace_filename("ombrel")),
                       {"--settings", QString::fromStdString(server.SettingsFile()), "--data-dir",
                        QString::fromStdString(dataFolder)});
    }

    ~Program() {
        if (_process.state() != QProcess::NotRunning)
            Kill();
    }

    /// Reads the log until the login screen has shown.
    void AwaitLoginScreen() {
        for (const QDeadlineTimer giveUp(120'000); _log.find(_loginScreenShown) == _log.npos;) {
            if (giveUp.hasExpired() || _process.state() == QProcess::NotRunning)
                throw std::runtime_error("ombrel did not reach the login screen:\n" + _log);
            _process.waitForReadyRead(1000);
            _log += _process.readAll().toStdString();
        }
    }

    /// As the system does to a program that it needs the memory of: no handler runs, nothing is flushed.
    void Kill() {
        _process.kill();
        _process.waitForFinished();
        EXPECT_EQ(_process.exitStatus(), QProcess::CrashExit);
    }

    [[nodiscard]] const std::string& Log() const { return _log; }

private:
    std::string _loginScreenShown;
    QProcess _process;
    std::string _log;
};

TEST(KilledProgram, KeepsWhatItStoredAndTheNextStartReadsIt) {
    LocalServer server;
    const TempFolder data;
    {
        Program first(server, data.Path());
        first.AwaitLoginScreen();
        EXPECT_THAT(first.Log(), testing::HasSubstr(FirstStart));
        first.Kill();
    }
    const QSettings stored(QString::fromStdString(data.Path() / "settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("version").toString().toStdString(), BuildSettings::ApplicationVersion());
    EXPECT_EQ(stored.value("IsMusic").toInt(), 1);

    Program next(server, data.Path());
    next.AwaitLoginScreen();
    EXPECT_THAT(next.Log(), testing::Not(testing::HasSubstr(FirstStart)));
}

} // namespace
