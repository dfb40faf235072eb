#pragma once

#include <QAnimationDriver>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <filesystem>
#include <map>

namespace Quick {

/// Puts QML's animations and flicks on the game's clock.
class ClockDriver : public QAnimationDriver {
public:
    [[nodiscard]] qint64 elapsed() const override;

protected:
    void start() override;

private:
    double _startTime = 0;
};

/// The game's window, with the scaled canvas and the QML engine that makes what lies on it.
class Window : public QQuickWindow {
public:
    Window();
    ~Window() override;

    static Window& Instance();

    QQuickItem& Canvas() { return *_canvas; }
    void SetReference(QSizeF reference);
    /// Compiled once for each file.
    QQmlComponent& Component(const std::filesystem::path& file);
    void AdvanceAnimations();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCanvas();

    ClockDriver _driver;
    QQmlEngine _qml;
    std::map<std::filesystem::path, std::unique_ptr<QQmlComponent>> _components;
    QSizeF _reference{750, 1500};
    std::unique_ptr<QQuickItem> _canvas;
};

} // namespace Quick
