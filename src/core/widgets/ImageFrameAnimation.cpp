/*
 * Steps through a list of pictures on the frame clock. `Run` sets only the direction and the
 * playing flag; `Update` gathers time and moves `mCurFrame`, and `ShowFrame` draws it.
 */
#include "core/widgets/ImageFrameAnimation.h"

inline namespace UI {

ImageFrameAnimation::ImageFrameAnimation() {
    Clock::Frame().Subscribe(WhileAlive(), [this](double deltaTime) { Update(deltaTime); });
}

void ImageFrameAnimation::Stop() {
    ShowFrame(0);
    Pause();
}

void ImageFrameAnimation::Rewind() {
    ImageSource.SetActive(true);
    ShowFrame(0);
    Play();
}

void ImageFrameAnimation::Run(bool isForward) {
    // After a run that ended without looping the image is hidden, and `Update` skips hidden
    // images, so playing again takes `Rewind` or showing the image first.
    IsPlaying = true;
    Foward = isForward;
}

void ImageFrameAnimation::Update(double deltaTime) {
    if (!IsPlaying || SpriteFrames.empty() || !ImageSource.IsActive())
        return;
    mDelta += deltaTime;
    if (mDelta <= 1 / FPS)
        return;
    // The surplus is dropped, so one tick moves at most one picture: at 10 frames a second, a tick
    // of 0.25 s still advances by one.
    mDelta = 0;
    const int next = mCurFrame + (Foward ? 1 : -1);
    if (Loop || (next >= 0 && next < FrameCount())) {
        // Adding the count keeps the remainder from going negative in reverse: with 5 pictures, -1
        // becomes 4.
        ShowFrame((next + FrameCount()) % FrameCount());
    } else {
        IsPlaying = false;
        ImageSource.SetActive(false);
    }
}

void ImageFrameAnimation::ShowFrame(int frame) {
    if (SpriteFrames.empty())
        return;
    mCurFrame = frame;
    ImageSource.SetSprite(SpriteFrames[frame]);
    ImageSource.SetNativeSize();
}

} // namespace UI
