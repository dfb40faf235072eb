/*
 * Makes pictures from files, encoded bytes or QR text, and derives smaller ones from them. Copies
 * of a sprite share one constant `Data`, which holds either decoded pixels or the path of a file.
 * `Pixels` is where the two meet: it returns the held pixels, or goes through the image cache
 * under the sprite's id to decode the file. Operations that change a picture build a new sprite
 * and leave the old one as it was.
 */
#include "engine/assets/Sprite.h"

#include "engine/app/Shared.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/quick/ImageCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <qrencode.h>

#include <cmath>

inline namespace Engine {
namespace {

/// Enough for a phone's photograph. A few kilobytes of PNG can claim gigabytes of pixels.
constexpr qint64 MaxPixels = 26'000'000;

// Starts at 1, which leaves 0 for the empty sprite. The counter is not synchronised between
// threads.
std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Converts once to the formats that `QPainter` handles fastest, with premultiplied alpha only
// where there is any.
QImage ForDrawing(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace

// A file path that is not empty means that `pixels` is unused. The id is filled in by its
// initialiser, so each new `Data` gets a fresh one.
struct Sprite::Data {
    std::string name;
    QSize size;
    QString file;
    QImage pixels;
    std::uint64_t id = NextId();
};

Sprite::Sprite(const QImage& pixels, std::string name) {
    // A null image leaves the sprite empty, which is also how `Decode` ends when reading fails.
    if (!pixels.isNull())
        _data = std::make_shared<Data>(Data{std::move(name), pixels.size(), {}, ForDrawing(pixels)});
}

Sprite Sprite::Load(const std::string& path) {
    auto& loaded = Shared<std::map<std::string, Sprite>>();
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const auto file = ResourceLoader::FindPicture(path);
    // Only a picture that was found is remembered; a missing one is searched for and logged at
    // each call.
    return file ? loaded[path] = FromFile(*file, path) : Sprite();
}

Sprite Sprite::FromFile(const std::filesystem::path& file, std::string name) {
    const QString path = QString::fromStdString(file);
    Sprite sprite;
    // Asks the reader for the size alone and leaves the pixels to `Pixels`.
    sprite._data = std::make_shared<Data>(Data{std::move(name), QImageReader(path).size(), path});
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    QBuffer buffer;
    // The bytes are not copied, so they must outlive the reader, as they do within this call.
    buffer.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, as phones do for photographs. The final size is
    // therefore taken from the decoded image.
    reader.setAutoTransform(true);
    if (!QByteArrayList{"png", "jpeg", "gif", "bmp"}.contains(reader.format()))
        return {};
    const QSize size = reader.size();
    // Checked before decoding allocates memory: 5000 by 5000 passes, 6000 by 5000 does not. The
    // product is taken in 64 bits because it could overflow an `int`.
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels)
        return {};
    return {reader.read(), std::move(name)};
}

Sprite Sprite::QrCode(const std::string& text, int width, int height) {
    constexpr int QuietZone = 4;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L),
                                                               QRcode_free);
    // Whole pixels per module keep the edges sharp. A code 21 modules wide in a square of 200
    // gives 200 / 29 = 6 pixels each, and the rest widens the margin to 37 on each side. Zero
    // means no code or no room.
    const int cell = code ? std::min(width, height) / (code->width + 2 * QuietZone) : 0;
    if (cell == 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(QPoint((width - cell * code->width) / 2, (height - cell * code->width) / 2));
    for (int i = 0; i < code->width * code->width; ++i) {
        // The lowest bit tells whether a module is dark; the others describe its role. Modules are
        // stored row by row, so in a code 21 wide index 23 is column 2 of row 1.
        if (code->data[i] & 1)
            painter.fillRect(i % code->width * cell, i / code->width * cell, cell, cell, Qt::black);
    }
    painter.end();
    return {image, "QR code"};
}

std::string Sprite::Name() const {
    return _data ? _data->name : "";
}

Vec2 Sprite::Size() const {
    return _data ? Vec2{double(_data->size.width()), double(_data->size.height())} : Vec2();
}

Sprite Sprite::CentredSquare() const {
    const QImage image = Pixels();
    const int side = std::min(image.width(), image.height());
    return {image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side), Name()};
}

Sprite Sprite::ShrunkTo(double mostPixels) const {
    const double pixels = Size().x * Size().y;
    if (pixels <= mostPixels)
        return *this;
    // The factor applies to both sides, hence the root: 4000 by 3000 limited to 3,000,000 pixels
    // gives 0.5, so 2000 by 1500. Rounding down keeps to the limit, and a very thin picture still
    // keeps a side of 1.
    const double factor = std::sqrt(mostPixels / pixels);
    const QSize size = QSize(int(Size().x * factor), int(Size().y * factor)).expandedTo({1, 1});
    return {Pixels().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), Name()};
}

std::string Sprite::EncodePng() const {
    QBuffer buffer;
    return _data && Pixels().save(&buffer, "PNG") ? buffer.data().toStdString() : "";
}

QImage Sprite::Pixels() const {
    if (!_data)
        return {};
    if (_data->file.isEmpty())
        return _data->pixels;
    return Quick::CachedImage(std::to_string(_data->id), [&] { return ForDrawing(QImage(_data->file)); });
}

std::uint64_t Sprite::Id() const {
    return _data ? _data->id : 0;
}

} // namespace Engine
