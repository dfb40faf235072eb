/*
 * Reads cut-out figures from JSON and works out the pose of a part at a given time. `Load` keeps
 * each figure that it has read in a shared map, and turns any exception from reading into a log
 * entry and an empty result. Parts and animation tracks are built in the same order, so one index
 * serves both in `PoseOf`. Parent links are checked for loops before the animations are read.
 */
#include "engine/assets/SkeletonData.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

#include <algorithm>
#include <cmath>
#include <numbers>

inline namespace Engine {
namespace {

// In the order of the `Channel` enum, since the keys read for each name are stored by position.
constexpr std::array<std::string_view, SkeletonData::ChannelCount> ChannelNames{"x",      "y",      "rotation", "scale",
                                                                                "scaleX", "scaleY", "alpha"};

// Each key is an array of time, value and an optional curve name. An unknown curve makes `at`
// throw, which fails the whole skeleton. "smooth" starts and ends gently: a quarter of the way
// gives about 0.15 of the change. "step" holds the earlier value until the next key is reached.
std::vector<SkeletonData::Key> ReadKeys(const Json& keys) {
    static const std::map<std::string, double (*)(double)> curves{
        {"smooth", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
        {"linear", [](double t) { return t; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"step", [](double) { return 0.0; }},
    };
    std::vector<SkeletonData::Key> read;
    for (const Json& key : keys.Items())
        read.push_back(
            {key[0].As<double>(), key[1].As<double>(), curves.at(key[2].IsNull() ? "smooth" : key[2].Text())});
    return read;
}

// Needs at least one key, in ascending order of time. Outside their range the first or last value
// holds. With linear keys of 10 at time 0 and 20 at time 2, time 0.5 is a quarter of the way and
// gives 12.5. The key before is never later than `time` and the next one is later, so the division
// is never by zero.
double ValueAt(const std::vector<SkeletonData::Key>& keys, double time) {
    const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return (next == keys.end() ? keys.back() : keys.front()).value;
    const auto& before = *(next - 1);
    return std::lerp(before.value, next->value, next->curve((time - before.time) / (next->time - before.time)));
}

void RequireTree(const std::vector<SkeletonData::Part>& parts) {
    for (const auto& part : parts) {
        std::size_t depth = 0;
        for (int above = part.parent; above >= 0; above = parts.at(above).parent) {
            // A chain without a loop has fewer ancestors than there are parts, so a longer one
            // must be going round.
            if (++depth > parts.size())
                throw JsonError("a part is its own ancestor");
        }
    }
}

SkeletonData Read(const std::filesystem::path& file) {
    const Json json = Json::Parse(ReadFile(file).value_or(""));
    const auto parts = json["parts"].Items();
    const auto point = [](const Json& x, const Json& y) { return Vec2{x.As<double>(), y.As<double>()}; };

    SkeletonData data{.size = point(json["width"], json["height"])};
    for (const Json& part : parts) {
        const std::string& parent = part["parent"].Text();
        const std::string& picture = part["picture"].Text();
        if (!picture.empty() && !IsContainedPath(picture))
            throw JsonError(Format("the picture {0} lies outside the skeleton's folder", picture));
        // A parent may be listed after its child. A name that is not found gives an index one past
        // the last part, which `at` in `RequireTree` rejects with an exception.
        const auto above = std::ranges::find(parts, parent, [](const Json& other) { return other["name"].Text(); });
        data.parts.push_back({
            .parent = parent.empty() ? -1 : static_cast<int>(above - parts.begin()),
            .skin = part["skin"].Text(),
            .picture = picture.empty() ? Sprite() : Sprite::FromFile(file.parent_path() / picture, picture),
            .topLeft = point(part["left"], part["top"]),
            .pivot = point(part["pivotX"], part["pivotY"]),
            .restAlpha = part["alpha"].As<double>(),
        });
    }
    RequireTree(data.parts);

    for (const std::string& name : json["animations"].Keys()) {
        const Json& source = json["animations"][name];
        auto& animation = data.animations[name];
        // Keeps the duration above zero even when the file gives zero or less.
        animation.duration = std::max(0.01, source["duration"].As<double>());
        for (const Json& part : parts) {
            const Json& channels = source["tracks"][part["name"].Text()];
            // An entry is added for each part in turn, which keeps `tracks` aligned with
            // `data.parts`.
            std::ranges::transform(ChannelNames, animation.tracks.emplace_back().begin(),
                                   [&](std::string_view channel) { return ReadKeys(channels[channel]); });
        }
    }
    return data;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    // A reference into the map, so the assignment below also stores the result. After a failure
    // the entry stays empty, and the next call tries again and logs again.
    auto& loaded = Shared<std::map<std::string, std::shared_ptr<const SkeletonData>>>()[name];
    if (loaded)
        return loaded;
    try {
        if (const auto file = ResourceLoader::Find(AssetKind::Skeleton, name))
            loaded = std::make_shared<SkeletonData>(Read(*file));
    } catch (const std::exception& error) {
        Log::Error("Malformed skeleton {0}: {1}", name, error.what());
    }
    return loaded;
}

SkeletonData::Pose SkeletonData::PoseOf(std::size_t part, const Animation* animation, double time) const {
    // In the order of the channels: no offset or rotation, scales of 1, and the part's own alpha.
    // Channels without keys keep these values. `part` must be a valid index.
    Pose pose{0, 0, 0, 1, 1, 1, parts[part].restAlpha};
    for (std::size_t channel = 0; animation && channel < ChannelCount; ++channel) {
        if (const auto& keys = animation->tracks[part][channel]; !keys.empty())
            pose[channel] = ValueAt(keys, time);
    }
    return pose;
}

} // namespace Engine
