#pragma once

#include "engine/scene/Views.h"

inline namespace UI {

/// Shows the pictures of the kit's `FlipBook` one after the other. Unless it loops, it hides itself at the end.
class ImageFrameAnimation final : public Behaviour {
public:
    static bool Fits(const View& view) { return Image::Fits(view) && view.HasProperty("frames"); }

    ImageFrameAnimation();

    void Play() { Run(true); }
    void PlayReverse() { Run(false); }
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    /// Shows it, and plays forward from the first frame.
    void Rewind();

    [[nodiscard]] int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

private:
    void Run(bool isForward);
    void Update(double deltaTime);
    void ShowFrame(int frame);

    Image ImageSource{GetView().Item()};
    std::vector<std::string> SpriteFrames = GetView().Property<std::vector<std::string>>("frames");
    double FPS = GetView().Property<double>("fps");
    bool AutoPlay = GetView().Property<bool>("autoPlay");
    bool Loop = GetView().Property<bool>("loop");
    bool Foward = AutoPlay || GetView().Property<bool>("forward");
    bool IsPlaying = AutoPlay;
    int mCurFrame = 0;
    double mDelta = 0;
};

} // namespace UI
