#pragma once

#include "engine/scene/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>

class QImage;

inline namespace Engine {

/// A picture, cheap to copy. One that comes from a file is decoded only when it is drawn. An empty sprite draws
/// nothing.
class Sprite {
public:
    Sprite() = default;

    /// The built-in picture at that path, which has no extension.
    static Sprite Load(const std::string& path);
    static Sprite FromFile(const std::filesystem::path& file, std::string name);
    /// Empty unless the bytes are a PNG, JPEG, GIF or BMP picture of a size that is safe to decode.
    static Sprite Decode(std::string_view bytes, std::string name);
    /// Empty when the text is empty or too long for a code of that size.
    static Sprite QrCode(const std::string& text, int width, int height);

    explicit operator bool() const { return _data != nullptr; }
    /// The path or URL that it came from.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] Vec2 Size() const;

    /// The largest square at its centre.
    [[nodiscard]] Sprite CentredSquare() const;
    /// In the same proportions with no more than that many pixels.
    [[nodiscard]] Sprite ShrunkTo(double mostPixels) const;
    [[nodiscard]] std::string EncodePng() const;

    /// For the engine's own drawing.
    [[nodiscard]] QImage Pixels() const;
    [[nodiscard]] std::uint64_t Id() const;

private:
    struct Data;

    Sprite(const QImage& pixels, std::string name);

    std::shared_ptr<const Data> _data;
};

} // namespace Engine
