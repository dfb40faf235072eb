/*
 * Collects helpers for the UI: picking built-in pictures for items, formatting durations,
 * debouncing actions, loading remote pictures, and cleaning up text and views. The picture getters
 * build a resource path from a type or id and pass it to Sprite::Load. Two things outlive a call,
 * both in the shared Tables: the waiting debounce job of each key, and the downloaded sprites by
 * URL.
 */
#include "core/tools/MyTools.h"

#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"
#include "engine/app/Shared.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "model/ItemKind.h"

#include <algorithm>
#include <cmath>

inline namespace Tools {
namespace MyTools {
namespace {

/// One screenful. Avatars are photographs at their full size, tens of megabytes each, and the cache is never trimmed.
constexpr double MostRemotePixels = 750 * 1500;

struct Tables {
    std::map<std::string, Job> debounceTasks;
    std::map<std::string, Sprite> remoteSprites;
};

/// Items come in tiers of `perTier` ids.
std::int64_t TierOf(std::int64_t id, int perTier) {
    // Tiers count from 1: with `perTier` 3, ids 1 to 3 give 1, and id 4 gives (4 - 1) / 3 + 1 = 2.
    // Subtracting in 64 bits keeps the lowest int from overflowing.
    return (ClampToInt(id) - std::int64_t(1)) / perTier + 1;
}

std::int64_t FrameNumber(int type, std::int64_t id) {
    constexpr std::array propFrames{4, 1, 5, 6, 7, 8};
    switch (type) {
    case ItemKind::Material: return TierOf(id, 3);
    case ItemKind::Pill: return id;
    case ItemKind::Fragment: return TierOf(id, 5);
    // Ids count from 1 and the array from 0, so id 3 gives frame 5. An id outside the table gives
    // 0.
    case ItemKind::Prop: return id >= 1 && id <= std::ssize(propFrames) ? propFrames[id - 1] : 0;
    default: return 0;
    }
}

std::int64_t WholeSeconds(double seconds) {
    // Negative input becomes 0, the upper bound keeps the cast within 64 bits, and fractions are
    // cut off, not rounded.
    return static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e15));
}

Task RunDebounced(std::function<void()> action, double delay, std::string key) {
    co_await Wait(delay);
    // The entry is removed before the action runs, so the action can debounce the same key again
    // without stopping the task it is running in.
    DebounceTasks().erase(key);
    action();
}

} // namespace

Sprite GetMaterialImage(int type, std::int64_t id) {
    if (type == ItemKind::CopperCoins)
        return Sprite::Load("Image/Common/coin_1");
    if (type == ItemKind::SpiritStones)
        return Sprite::Load("Image/Common/coin_2");
    return Sprite::Load(Format("{0}{1}_{2}", MaterialUrl, type, id));
}

Sprite GetImageBackground(int type, std::int64_t id, bool isR) {
    if (type == ItemKind::CopperCoins || type == ItemKind::SpiritStones)
        return Sprite::Load("Image/materialBg/n_9");
    return Sprite::Load(Format("{0}{1}_{2}", MaterialBgUrl, isR ? "r" : "n", FrameNumber(type, id)));
}

Sprite GetMaterialTipImage(std::int64_t id) {
    // Three ids share one tip picture: id 7 gives tip_3.
    return GetMaterialTipImages(TierOf(id, 3));
}

Sprite GetMaterialTipImages(std::int64_t id) {
    return Sprite::Load(Format("{0}tip_{1}", MaterialBgUrl, id));
}

Sprite GetDanImageBackground(std::int64_t id) {
    return Sprite::Load(Format("{0}d_{1}", MaterialBgUrl, id));
}

Sprite GetPetSeatImg(std::int64_t id, bool isPet) {
    return Sprite::Load(Format("{0}{1}_{2}", petUrl, isPet ? "pet" : "seat", id));
}

Sprite GetEmpiricalImg(int type, int id) {
    constexpr std::array names{"lv", "Empirical", "fill"};
    // `at` throws std::out_of_range for a type outside 0 to 2.
    return Sprite::Load(Format("{0}{1}_{2}", empiricalUrl, names.at(type), id));
}

Sprite GetLevelStageImg(int stage) {
    return GetEmpiricalImg(1, stage);
}

void ShowItem(const Image& icon, const Image& frame, int type, std::int64_t id) {
    icon.SetSprite(GetMaterialImage(type, id));
    frame.SetSprite(GetImageBackground(type, id, false));
}

std::string FormatTime(double seconds) {
    const auto whole = WholeSeconds(seconds);
    return Format("{0:02}:{1:02}:{2:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string MillisecondsToTimeString(double milliseconds, std::string_view prefix) {
    const auto whole = WholeSeconds(milliseconds / 1000);
    const auto days = whole / 86400;
    // 90061000 ms is 90061 s, which is 1 day, 1 hour, 1 minute and 1 second. The prefix belongs to
    // the day part, so it is missing below one day.
    return (days > 0 ? Format("{0}{1}天 ", prefix, days) : std::string()) +
           Format("{0}时 {1}分 {2}秒", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

void Debounce(Behaviour& host, std::function<void()> action, double delay, const std::string& key) {
    // The first call for a key creates an empty job here. A later one stops the waiting task and
    // drops its action, so the last call of a burst is the one that runs.
    Job& task = DebounceTasks()[key];
    task.Stop();
    task = host.StartTask(RunDebounced(std::move(action), delay, key));
}

std::map<std::string, Job>& DebounceTasks() {
    return Shared<Tables>().debounceTasks;
}

Task LoadRemoteSprite(std::string url, std::function<void(Sprite)> callback) {
    if (IsBlank(url)) {
        Log::Warning("需要加载的图片url is null or empty！");
        co_return;
    }
    auto& cache = Shared<Tables>().remoteSprites;
    // On a hit the callback runs without any download.
    if (const auto cached = cache.find(url); cached != cache.end()) {
        callback(cached->second);
        co_return;
    }
    const HttpCall call(HttpRequest{.url = url});
    co_await call.Finished();
    if (!call.Response().IsOk()) {
        Log::Error("{0}", call.Response().error);
        UIHelper::Alert(AlertType::Error, "图片加载失败！");
    } else if (const Sprite sprite = Sprite::Decode(call.Response().body, url).ShrunkTo(MostRemotePixels)) {
        // The cache gets the shrunken sprite, and only on success, so a URL that failed is
        // requested again next time.
        callback(sprite);
        cache[url] = sprite;
    } else {
        UIHelper::Alert(AlertType::Error, "加载texture失败！");
    }
}

Task LoadRemoteSprite(std::string url, const Image& image) {
    // The image is captured by value because the download finishes after this function has
    // returned.
    return LoadRemoteSprite(std::move(url), [image](Sprite sprite) { image.SetOverrideSprite(std::move(sprite)); });
}

Sprite GenerateQRCode(const std::string& text, int width, int height) {
    return Sprite::QrCode(text, width, height);
}

void CopyToClipboard(const std::string& text) {
    Device::Current().SetClipboardText(text);
    Log::Debug("Text copied to clipboard: {0}", text);
}

void ClearData(const View& container, bool needClear) {
    if (!needClear)
        return;
    // Takes the list of children first, then destroys them from last to first.
    const auto children = container.Children();
    std::for_each(children.rbegin(), children.rend(), std::mem_fn(&View::Destroy));
}

std::string RemoveHtmlTags(std::string_view input) {
    std::string kept;
    // Length of `kept` at the first open '<'. A '>' cuts back to it: in "a<b>c" the start is 1,
    // "a<b" shrinks to "a", and the result is "ac". A second '<' does not move the start, as
    // std::min keeps the earlier one, and a '<' that is not closed stays in the text.
    std::size_t tagStart = std::string::npos;
    for (const char letter : input) {
        if (letter == '>' && tagStart != std::string::npos) {
            kept.resize(std::exchange(tagStart, std::string::npos));
            continue;
        }
        if (letter == '\n') // a tag ends on the line on which it starts
            tagStart = std::string::npos;
        else if (letter == '<')
            tagStart = std::min(tagStart, kept.size());
        kept += letter;
    }
    return kept;
}

} // namespace MyTools
} // namespace Tools
