#pragma once

#include "engine/scene/Geometry.h"

#include <QImage>

#include <functional>

class QQuickWindow;
class QSGImageNode;

/// The engine's own Qt Quick items and what they share. Game code reaches them only through views.
namespace Quick {

/// Keeps the images used last, within a budget. What is on screen holds its own reference.
QImage CachedImage(const std::string& key, const std::function<QImage()>& make);

/// Multiplies the colour channels. The software renderer has no shaders, so tints are made on the pixels.
QImage Tinted(QImage image, Color tint);

QSGImageNode* MakeImageNode(QQuickWindow& window, const QImage& image);

} // namespace Quick
