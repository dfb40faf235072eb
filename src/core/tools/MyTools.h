#pragma once

#include "engine/scene/Views.h"

#include <map>

inline namespace Tools {

namespace MyTools {

inline constexpr std::string_view MaterialBgUrl = "Image/materialBg/";
inline constexpr std::string_view MaterialUrl = "Image/material/";
inline constexpr std::string_view petUrl = "Image/pet/";
inline constexpr std::string_view empiricalUrl = "Image/Empirical/";

/// Built-in pictures. Each is empty when there is no such picture.
Sprite GetMaterialImage(int type, std::int64_t id);
Sprite GetImageBackground(int type, std::int64_t id, bool isR);
Sprite GetMaterialTipImage(std::int64_t id);
Sprite GetMaterialTipImages(std::int64_t id);
Sprite GetDanImageBackground(std::int64_t id);
Sprite GetPetSeatImg(std::int64_t id, bool isPet);
/// `type` 0 is a level's badge, 1 a stage's plaque and 2 a bar's fill.
Sprite GetEmpiricalImg(int type, int id);
Sprite GetLevelStageImg(int stage);

/// Shows an item in its square frame.
void ShowItem(const Image& icon, const Image& frame, int type, std::int64_t id);

/// 01:02:05; the hours go on past 24.
std::string FormatTime(double seconds);
std::string MillisecondsToTimeString(double milliseconds, std::string_view prefix);

/// Runs the action once `delay` seconds have passed without another call with the same key.
void Debounce(Behaviour& host, std::function<void()> action, double delay, const std::string& key);
std::map<std::string, Job>& DebounceTasks();

/// Downloads a picture, once for each URL. A failure shows its toast and does not call back.
Task LoadRemoteSprite(std::string url, std::function<void(Sprite)> callback);
/// The same into an image, as its override.
Task LoadRemoteSprite(std::string url, const Image& image);

Sprite GenerateQRCode(const std::string& text, int width, int height);
void CopyToClipboard(const std::string& text);
void ClearData(const View& container, bool needClear = true);
std::string RemoveHtmlTags(std::string_view input);

} // namespace MyTools
} // namespace Tools
