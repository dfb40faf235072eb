#pragma once

#include <memory>

class QGuiApplication;

/// Sets the toolkit up for a process without a screen. A warning from it, such as one from a template, is logged as an
/// error, which fails the test.
class Headless {
public:
    Headless();
    ~Headless();

private:
    std::unique_ptr<QGuiApplication> _application;
};
