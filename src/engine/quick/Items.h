#pragma once

#include "engine/app/Signal.h"
#include "engine/assets/Sprite.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Quick {

/// The root of a nested behaviour. The names inside it are its own, and its panel does not see them.
class WidgetItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Widget)
};

/// Holds a view that code makes copies of, such as a list's row.
class TemplateItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Template)
    Q_PROPERTY(QQmlComponent* component MEMBER component)
    Q_CLASSINFO("DefaultProperty", "component")

public:
    TemplateItem() { setVisible(false); }

    QQmlComponent* component = nullptr;
};

/// Draws a sprite. All that a shader would do is done to the pixels, once, and cached.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    /// A built-in picture's path.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(Mode mode MEMBER _mode NOTIFY lookChanged)
    /// The width of the edges that do not stretch; above 0 it overrides the mode.
    Q_PROPERTY(int border MEMBER _border NOTIFY lookChanged)
    Q_PROPERTY(bool round MEMBER _isRound NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER _isGrey NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
    /// The share that is drawn: from the left or, when `radial`, as the sector that ends at twelve o'clock.
    Q_PROPERTY(double fill MEMBER _fill NOTIFY lookChanged)
    Q_PROPERTY(bool radial MEMBER _isRadial NOTIFY lookChanged)
    /// Taps pass through pixels that are more transparent than this.
    Q_PROPERTY(double alphaThreshold MEMBER _alphaThreshold NOTIFY lookChanged)

public:
    enum Mode { Fit, Stretch, Cover };
    Q_ENUM(Mode)

    PictureItem();

    [[nodiscard]] QString Source() const { return QString::fromStdString(_sprite.Name()); }
    void SetSource(const QString& path);

    [[nodiscard]] const Sprite& ShownSprite() const { return _override ? _override : _sprite; }
    void SetSprite(Sprite sprite);
    void SetOverride(Sprite sprite);

    [[nodiscard]] bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    [[nodiscard]] QRectF DrawnRect() const;
    [[nodiscard]] QImage Composed() const;
    [[nodiscard]] QImage Shaped(QSize size) const;

    Sprite _sprite;
    Sprite _override;
    Mode _mode = Fit;
    int _border = 0;
    bool _isRound = false;
    bool _isGrey = false;
    QColor _tint = Qt::white;
    double _fill = 1;
    bool _isRadial = false;
    double _alphaThreshold = 0;
};

/// A picture, possibly empty, that takes taps. The kit's buttons draw its states.
class TappableItem : public Quick::PictureItem { // in full, for the template linter
    Q_OBJECT
    QML_NAMED_ELEMENT(Tappable)
    Q_PROPERTY(bool pressed MEMBER _isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable MEMBER _isInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool chosen MEMBER _isChosen NOTIFY stateChanged)
    Q_PROPERTY(bool hasNew MEMBER _hasNew NOTIFY stateChanged)

public:
    TappableItem() { setAcceptedMouseButtons(Qt::LeftButton); }

Q_SIGNALS:
    /// Also sent while it is not interactable.
    void tapped();
    void pressedChanged();
    void stateChanged();

protected:
    void mousePressEvent(QMouseEvent*) override { setProperty("pressed", true); }
    void mouseMoveEvent(QMouseEvent* event) override { setProperty("pressed", contains(event->position())); }
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseUngrabEvent() override { setProperty("pressed", false); }

private:
    bool _isPressed = false;
    bool _isInteractable = true;
    bool _isChosen = false;
    bool _hasNew = false;
};

} // namespace Quick
