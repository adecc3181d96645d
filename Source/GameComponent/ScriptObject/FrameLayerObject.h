#pragma once
#include <memory>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/FrameAnimation.h"
#include "Source/GameComponent/ScriptObject/LayerImageSettings.h"
#include "Source/GameComponent/ScriptObject/ScriptObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Marl::Graphics {
class Image32;
}
namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class LayerHost;
class ScriptObjectMap;

// What motions and image layers share: a record whose Param lines animate
// rectangles cut from an image, a code loop, a sound channel and the
// picture of the current frame, drawn into the host's buffer.
class FrameLayerObject : public ScriptObject {
public:
    void Update() override;
    // Reads the Config, animates from line 0, runs CodeInit; nothing
    // without a record.
    virtual void Start();

    const Script::ScriptRecord* Record() const { return record_; }

    Marl::Graphics::Vector2 GetSize() const;
    Marl::Graphics::Vector2 GetSourceOrigin() const;
    Marl::Graphics::Vector2 GetStep() const;
    // Seeks on the next Update.
    void Seek(int frame) { animation_.RequestSeek(frame); }
    const FrameAnimation& Animation() const { return animation_; }

    void Mute() { sound_.Mute(); }
    void Unmute() { sound_.MainPlayer().Unmute(); }
    bool IsMuted() { return sound_.MainPlayer().IsMuted(); }

    const Marl::Graphics::Image32* CachedImage() const { return image_.get(); }
    const Marl::Graphics::Rect& CachedSource() const { return source_; }

protected:
    // Started objects are entered in registry under their FuncName; a null
    // registry enters them nowhere.
    FrameLayerObject(LayerHost& host, ScriptObjectMap* registry, const wchar_t* scopeName,
                     const Script::ScriptRecord* record);

    virtual LayerImageSettings& ReadSettings(Interpreter::ScriptEngine& engine,
                                             const Script::ScriptRecord& record) = 0;
    virtual const LayerImageSettings& ImageSettings() const = 0;
    // In the object's scope, once the size is known.
    virtual void OnSettingsRead() {}
    // In the object's scope, after the frame's line is current.
    virtual void OnFrame() {}
    // After each Update, outside the object's scope.
    virtual void RefreshDrawCache();

    // Takes the current frame's image and source; true when either changed.
    bool TakeCurrentPicture();
    // The cached source cut to the cached image; empty without an image.
    Marl::Graphics::Rect DrawableSource() const;

    void SetRecordPointer(const Script::ScriptRecord* record) { record_ = record; }
    LayerHost& Host() { return host_; }
    Interpreter::ParamScope& Scope() { return scope_; }
    Marl::Media::SoundChannel& Sound() { return sound_; }
    const std::shared_ptr<Marl::Graphics::Image32>& Image() const { return image_; }

private:
    void PlayLineSound();

    LayerHost& host_;
    ScriptObjectMap* registry_;
    const Script::ScriptRecord* record_;
    FrameAnimation animation_;
    CodeLoopObject codeLoop_;
    Interpreter::ParamScope scope_;
    Marl::Media::SoundChannel sound_;
    std::shared_ptr<Marl::Graphics::Image32> image_;
    Marl::Graphics::Rect source_;
};

// A frame layer whose Start reads the Config of its kind into settings of
// that type.
template <class KindSettings>
class FrameLayerWith : public FrameLayerObject {
public:
    const KindSettings& Settings() const { return settings_; }

protected:
    using FrameLayerObject::FrameLayerObject;

    LayerImageSettings& ReadSettings(Interpreter::ScriptEngine& engine,
                                     const Script::ScriptRecord& record) override {
        settings_.Read(engine, record);
        return settings_;
    }
    const LayerImageSettings& ImageSettings() const override { return settings_; }

private:
    KindSettings settings_;
};

}  // namespace Vorn::GameComponent
