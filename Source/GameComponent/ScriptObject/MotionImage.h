#pragma once
#include <memory>
#include <string>

#include "Framework/Graphics/Geometry.h"

namespace Marl::Graphics {
class Image32;
class PaintDevice;
}  // namespace Marl::Graphics

namespace Marl::Media {
class SoundChannel;
}

namespace Vorn::GameComponent {

class LayerHost;
struct FrameParams;

// A size of 0 in the settings takes the size of the settings' image.
void TakeSizeFromImage(LayerHost& owner, const std::wstring& imageName, int& width, int& height);

// The picture of an animation frame: the frame's own image when it names
// one, else the settings' image, and the frame's source rectangle.
std::shared_ptr<Marl::Graphics::Image32> FrameImage(LayerHost& owner, const FrameParams& frame,
                                                    const std::wstring& imageName);
Marl::Graphics::Rect FrameSource(const FrameParams& frame, int width, int height);

// Plays the frame's sound, when it names one, on the main player.
void PlayFrameSound(LayerHost& owner, Marl::Media::SoundChannel& channel, const FrameParams& frame);

// An order's background sound: the main player stops and plays the named
// sound with that loop count; it stays silent when the name is empty or
// the owner has no such sound.
void StartBackgroundSound(LayerHost& owner, Marl::Media::SoundChannel& channel, const std::wstring& name,
                          int loops);

// {left, top, left + width, top + height} cut to the image; empty without one.
Marl::Graphics::Rect ClipToImage(const Marl::Graphics::Rect& source, const Marl::Graphics::Image32* image);

}  // namespace Vorn::GameComponent
