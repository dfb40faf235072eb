#pragma once

#include "engine/assets/Sprite.h"

#include <array>
#include <map>
#include <vector>

inline namespace Engine {

/// A cut-out figure as docs/art.md describes it, shared by every view that shows it. Its y points down.
struct SkeletonData {
    enum Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, ChannelCount };
    using Pose = std::array<double, ChannelCount>;

    struct Key {
        double time;
        double value;
        /// Maps the way from the key before, 0 to 1, to the share of the change.
        double (*curve)(double);
    };

    struct Part {
        /// An index into `parts`, or -1.
        int parent = -1;
        std::string skin;
        Sprite picture;
        Vec2 topLeft;
        Vec2 pivot;
        double restAlpha = 1;
    };

    struct Animation {
        double duration = 0;
        /// The keys of each channel of each part.
        std::vector<std::array<std::vector<Key>, ChannelCount>> tracks;
    };

    /// Nothing, with an error in the log, when there is no such skeleton or it is malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);

    /// Without an animation, the pose at rest.
    [[nodiscard]] Pose PoseOf(std::size_t part, const Animation* animation, double time) const;

    Vec2 size;
    /// In the order in which they are painted.
    std::vector<Part> parts;
    std::map<std::string, Animation> animations;
};

} // namespace Engine
