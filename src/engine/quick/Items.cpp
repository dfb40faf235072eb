/*
 * Turns a sprite and its look into one finished image, and hands that to the scene graph as a
 * single node. A change of size, visibility or look asks for an update, and updatePaintNode then
 * has Composed build the image or take it from the cache. Hit testing reads the same composed
 * image, so taps agree with what is drawn. The tappable item adds the pressed state that decides
 * whether a release is a tap.
 */
#include "engine/quick/Items.h"

#include "engine/data/Format.h"
#include "engine/quick/ImageCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

#include <span>

namespace Quick {
namespace {

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage NineSliced(const QImage& source, QSize size, int border) {
    // In a box too small for the corners they shrink, and keep their shape.
    const int edge = std::min(border, (std::min(size.width(), size.height()) - 1) / 2);
    // Where the three columns or rows begin and end: a length of 100 with an inset of 10 gives 0,
    // 10, 90, 100.
    const auto cuts = [](int length, int inset) { return std::array{0, inset, length - inset, length}; };
    // Cells count row by row. With those cuts both ways, cell 5 is column 2 of row 1: x from 90 to
    // 99 and y from 10 to 89. The 1 is taken off because a QRect made from two points includes
    // both.
    const auto cell = [](const auto& xs, const auto& ys, int i) {
        return QRect(QPoint(xs[i % 3], ys[i / 3]), QPoint(xs[i % 3 + 1] - 1, ys[i / 3 + 1] - 1));
    };
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 9; ++i) {
        painter.drawImage(cell(cuts(size.width(), edge), cuts(size.height(), edge), i), source,
                          cell(cuts(source.width(), border), cuts(source.height(), border), i));
    }
    painter.end();
    return image;
}

QImage Masked(const QImage& source, const QPainterPath& shape) {
    QImage image = Blank(source.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image serves as a brush whose origin is the top left corner, so each pixel lands where
    // it was and only the shape cuts it.
    painter.fillPath(shape, source);
    painter.end();
    return image;
}

QImage Greyed(QImage image) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    return image;
}

QPainterPath FilledShape(const QRectF& box, double fill, bool isRadial) {
    QPainterPath shape;
    if (isRadial) {
        shape.moveTo(box.center());
        // The ellipse is three times the box each way, so the sector reaches past the corners.
        // Angles run anticlockwise from three o'clock: a fill of 0.25 starts at twelve and sweeps
        // to nine, which leaves the upper left quarter.
        shape.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, 360 * fill);
    } else {
        shape.addRect(0, 0, box.width() * fill, box.height());
    }
    return shape;
}

} // namespace

PictureItem::PictureItem() {
    setFlag(ItemHasContents);
    for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(this, change, this, &QQuickItem::update);
    connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
}

void PictureItem::SetSource(const QString& path) {
    if (path != Source())
        SetSprite(path.isEmpty() ? Sprite() : Sprite::Load(path.toStdString()));
}

void PictureItem::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    // The implicit size follows this sprite and not the override, so an override changes what is
    // drawn without changing the size the item asks for.
    setImplicitSize(_sprite.Size().x, _sprite.Size().y);
    update();
    Q_EMIT sourceChanged();
}

void PictureItem::SetOverride(Sprite sprite) {
    _override = std::move(sprite);
    update();
}

bool PictureItem::contains(const QPointF& point) const {
    if (_alphaThreshold <= 0 || !ShownSprite())
        return QQuickItem::contains(point);
    const QRectF box = DrawnRect();
    const QImage image = Composed();
    const QPointF inBox = point - box.topLeft();
    // The composed image can be smaller than the box, as Shaped does not enlarge: at x = 100 in a
    // box 200 wide, an image 50 wide is read at 25. Rounding down turns a point just outside into
    // -1, which valid rejects.
    const QPoint pixel(qFloor(inBox.x() * image.width() / box.width()),
                       qFloor(inBox.y() * image.height() / box.height()));
    return image.valid(pixel) && image.pixelColor(pixel).alphaF() >= _alphaThreshold;
}

QRectF PictureItem::DrawnRect() const {
    QRectF box = boundingRect();
    if (_mode == Fit && _border == 0) {
        // A sprite of 200 by 100 in an item of 100 by 100 is drawn at 100 by 50, centred.
        box.setSize(QSizeF(ShownSprite().Size().x, ShownSprite().Size().y).scaled(size(), Qt::KeepAspectRatio));
        box.moveCenter(boundingRect().center());
    }
    return box;
}

QImage PictureItem::Shaped(QSize size) const {
    QImage image = ShownSprite().Pixels();
    if (_border > 0)
        return NineSliced(image, size, _border);
    if (_mode == Cover) {
        // Cuts out the largest centred piece with the item's proportions: for an item of 100 by
        // 50, a picture of 200 by 200 keeps its middle 200 by 100.
        QRect visible({}, size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        visible.moveCenter(image.rect().center());
        image = image.copy(visible);
    }
    // The renderer samples only four pixels, which sparkles on a picture that is shown much smaller than it is.
    if (image.width() > size.width() || _isRound)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage PictureItem::Composed() const {
    const QSize size = DrawnRect().size().toSize().expandedTo({1, 1});
    const auto compose = [&] {
        QImage image = Tinted(Shaped(size), {_tint.redF(), _tint.greenF(), _tint.blueF()});
        if (_isRound) {
            QPainterPath circle;
            circle.addEllipse(image.rect());
            image = Masked(image, circle);
        }
        return _isGrey ? Greyed(image) : image;
    };
    // A picture that needs no change at its own size skips the cache, which would only hold a
    // second entry for it.
    const bool isPlain = _border == 0 && !_isRound && !_isGrey && _tint == Qt::white &&
                         ShownSprite().Size() == Vec2{double(size.width()), double(size.height())};
    // The key has to name everything that compose depends on. A new look property left out of it
    // would bring back an image made for another value.
    const QImage image = isPlain
                             ? ShownSprite().Pixels()
                             : CachedImage(Format("{} {}x{} {} {} {} {} {}", ShownSprite().Id(), size.width(),
                                                  size.height(), int(_mode), _border, _isRound, _isGrey, _tint.rgb()),
                                           compose);
    // The fill is cut after the cache, so a bar that moves reuses one cached image instead of
    // storing one for each step.
    return _fill < 1 ? Masked(image, FilledShape(image.rect(), _fill, _isRadial)) : image;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    // A hidden picture gives its pixels back.
    if (!isVisible() || ShownSprite().Size().x <= 0 || size().isEmpty() || _fill <= 0)
        return nullptr;
    const QImage image = Composed();
    if (image.isNull())
        return nullptr;
    QSGImageNode* node = MakeImageNode(*window(), image);
    node->setRect(DrawnRect());
    return node;
}

void TappableItem::mouseReleaseEvent(QMouseEvent*) {
    // Read before the property is cleared. A move off the picture has cleared it already, so a
    // release there is no tap. Going through setProperty also emits pressedChanged, which a plain
    // assignment would not.
    const bool isTap = _isPressed;
    setProperty("pressed", false);
    if (isTap)
        Q_EMIT tapped();
}

} // namespace Quick
