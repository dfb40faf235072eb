#pragma once

#include "engine/scene/Views.h"

inline namespace UI {

/// Every room's name is also that of a picture which shows it.
inline void ShowRoomPlaque(const Image& image, const std::string& roomName) {
    image.SetSprite("Image/Common/" + roomName);
}

/// One room in each image, in order. Images that are left over are hidden, and names that are left over are dropped.
inline void ShowRoomPlaques(const std::vector<Image>& images, const std::vector<std::string>& roomNames) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i].SetActive(i < roomNames.size());
        if (i < roomNames.size())
            ShowRoomPlaque(images[i], roomNames[i]);
    }
}

} // namespace UI
