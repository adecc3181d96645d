#pragma once
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/ScriptObject/MotionObject.h"

// What an order, a character's or a balloon's, does to its motion and to
// every image layer over it at once. Layers is the order's list of owned
// layers of its kind.
namespace Vorn::GameComponent {

// Each seeks to the frame on its next Update.
template <class Layers>
void SeekLayers(MotionObject& motion, const Layers& layers, int frame) {
    motion.Seek(frame);
    for (const auto& layer : layers) layer->Seek(frame);
}

// The order's own channel goes silent with the motion's and the layers'.
template <class Layers>
void MuteLayers(Marl::Media::SoundChannel& channel, MotionObject& motion, const Layers& layers) {
    channel.Mute();
    motion.Mute();
    for (const auto& layer : layers) layer->Mute();
}

template <class Layers>
void UnmuteLayers(Marl::Media::SoundChannel& channel, MotionObject& motion, const Layers& layers) {
    channel.MainPlayer().Unmute();
    motion.Unmute();
    for (const auto& layer : layers) layer->Unmute();
}

}  // namespace Vorn::GameComponent
