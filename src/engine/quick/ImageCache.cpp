/*
 * Helpers for items that draw images: a cache by key, a tint made on the pixels, and a scene graph
 * node that shows the result.
 */
#include "engine/quick/ImageCache.h"

#include "engine/app/Shared.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>

#include <span>

namespace Quick {
namespace {

struct ImageCache {
    QCache<QByteArray, QImage> images{32 << 20};
};

} // namespace

QImage CachedImage(const std::string& key, const std::function<QImage()>& make) {
    auto& images = Shared<ImageCache>().images;
    if (const QImage* cached = images.object(QByteArray::fromStdString(key)))
        return *cached;
    QImage image = make();
    // The cost is in bytes, to match the budget of 32 MiB. QCache deletes at once an image that
    // exceeds the whole budget, so the local one is returned.
    images.insert(QByteArray::fromStdString(key), new QImage(image), image.sizeInBytes());
    return image;
}

QImage Tinted(QImage image, Color tint) {
    if (tint.r == 1 && tint.g == 1 && tint.b == 1)
        return image;
    // Factors in 256ths: a tint of 0.5 gives 128, and a channel of 200 becomes 200 * 128 >> 8 =
    // 100.
    const int r = qRound(tint.r * 256), g = qRound(tint.g * 256), b = qRound(tint.b * 256);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * r >> 8, qGreen(pixel) * g >> 8, qBlue(pixel) * b >> 8, qAlpha(pixel));
    return image;
}

QSGImageNode* MakeImageNode(QQuickWindow& window, const QImage& image) {
    QSGImageNode* node = window.createImageNode();
    node->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    // The texture is freed with the node, so deleting the node is enough.
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}

} // namespace Quick
