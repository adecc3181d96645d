#include "Source/GameComponent/ScriptObject/MotionImage.h"

#include "Framework/Graphics/Image32.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/ScriptObject/FrameParams.h"
#include "Source/GameComponent/ScriptObject/LayerHost.h"

namespace Vorn::GameComponent {

void TakeSizeFromImage(LayerHost& owner, const std::wstring& imageName, int& width, int& height) {
    std::shared_ptr<Marl::Graphics::Image32> image = owner.FindImage(imageName);
    if (!image) return;
    if (width == 0) width = image->Width();
    if (height == 0) height = image->Height();
}

std::shared_ptr<Marl::Graphics::Image32> FrameImage(LayerHost& owner, const FrameParams& frame,
                                                    const std::wstring& imageName) {
    return owner.FindImage(frame.imageName.empty() ? imageName : frame.imageName);
}

Marl::Graphics::Rect FrameSource(const FrameParams& frame, int width, int height) {
    return {frame.sourceLeft, frame.sourceTop, frame.sourceLeft + width, frame.sourceTop + height};
}

void PlayFrameSound(LayerHost& owner, Marl::Media::SoundChannel& channel, const FrameParams& frame) {
    if (frame.soundName.empty()) return;
    if (Marl::Media::WaveData* sound = owner.FindSound(frame.soundName)) channel.MainPlayer().Play(sound);
}

void StartBackgroundSound(LayerHost& owner, Marl::Media::SoundChannel& channel, const std::wstring& name,
                          int loops) {
    Marl::Media::WaveOutAudio& bgm = channel.MainPlayer();
    bgm.Stop();
    bgm.SetLoopCount(loops);
    if (name.empty()) return;
    if (Marl::Media::WaveData* sound = owner.FindSound(name)) bgm.Play(sound);
}

Marl::Graphics::Rect ClipToImage(const Marl::Graphics::Rect& source, const Marl::Graphics::Image32* image) {
    if (image == nullptr || image->IsNull()) return {};
    return source.Intersect(image->GetBounds());
}

}  // namespace Vorn::GameComponent
