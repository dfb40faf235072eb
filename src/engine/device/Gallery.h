#pragma once

#include "engine/app/Lifetime.h"

#include <filesystem>
#include <functional>
#include <string>

inline namespace Engine {

/// The player's own pictures.
class Gallery {
public:
    /// Takes the picked file, or an empty path when the player cancelled.
    using OnPicked = std::function<void(const std::filesystem::path&)>;

    virtual ~Gallery() = default;

    /// Lets the player pick one file of a type such as "image/*". False when the permission is denied.
    [[nodiscard]] virtual bool PickPicture(const std::string& title, const std::string& mimeFilter, Lifetime owner,
                                           OnPicked onPicked) = 0;

    /// The "{0}" of `namePattern` is filled with the time, and no picture is overwritten. False when the permission is
    /// denied or the picture could not be written.
    [[nodiscard]] virtual bool SaveToAlbum(const std::string& png, const std::string& album,
                                           const std::string& namePattern) = 0;
};

/// A file picker, and albums as folders under the user's pictures.
Gallery& DesktopGallery();

} // namespace Engine
