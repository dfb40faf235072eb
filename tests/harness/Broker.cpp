/*
 * Runs mosquitto as a child process: Start writes its settings and waits until it is ready, and
 * Stop, also called on destruction, kills it.
 */
#include "harness/Broker.h"

#include "engine/data/Files.h"
#include "engine/data/Format.h"

#include <QProcess>
#include <QTcpServer>

namespace {

int FreePort() {
    // Without a given port the system picks a free one, and the probe releases it on return.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

Broker::Broker() : port(FreePort()), _process(std::make_unique<QProcess>()) {}

Broker::~Broker() {
    Stop();
}

void Broker::Start(bool letsAnyoneIn) {
    const auto config = _folder.Path() / "broker.conf";
    if (!WriteFile(config, Format("listener {0} {1}\nallow_anonymous {2}\n", port, Host, letsAnyoneIn)))
        throw std::runtime_error("The broker's settings could not be written");
    _process->setReadChannel(QProcess::StandardError);
    _process->start("/usr/sbin/mosquitto", {"-c", config.c_str()});
    // Output is collected because the awaited word may arrive split over two reads.
    for (QByteArray console; !console.contains(" running"); console += _process->readAll()) {
        if (!_process->waitForReadyRead())
            throw std::runtime_error("The broker did not start: " + console.toStdString());
    }
}

void Broker::Stop() {
    _process->kill();
    _process->waitForFinished();
}
