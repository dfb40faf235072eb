#pragma once

#include "harness/TempFolder.h"

#include <memory>

class QProcess;

/// A real MQTT broker on a free port of the loopback interface.
class Broker {
public:
    static constexpr const char* Host = "127.0.0.1";

    Broker();
    ~Broker();

    /// It listens once this returns.
    void Start(bool letsAnyoneIn);
    void Stop();

    const int port;

private:
    TempFolder _folder;
    std::unique_ptr<QProcess> _process;
};
