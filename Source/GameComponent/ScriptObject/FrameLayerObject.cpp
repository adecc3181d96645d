#include "Source/GameComponent/ScriptObject/FrameLayerObject.h"

#include "Framework/Graphics/Image32.h"
#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/LayerHost.h"
#include "Source/GameComponent/ScriptObject/MotionImage.h"
#include "Source/Script/ScriptRecord.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Rect;
using Marl::Graphics::Vector2;

FrameLayerObject::FrameLayerObject(LayerHost& host, ScriptObjectMap* registry, const wchar_t* scopeName,
                                   const Script::ScriptRecord* record)
    : host_(host), registry_(registry), record_(record), animation_(&host.Engine()), codeLoop_(&host.Engine()),
      scope_(scopeName) {}

void FrameLayerObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = host_.Engine();
    ScopePush push(engine, scope_);
    LayerImageSettings& settings = ReadSettings(engine, *record_);
    PublishName(scope_, registry_, settings.funcName);

    TakeSizeFromImage(host_, settings.imageName, settings.width, settings.height);
    scope_.SetNumber(L"Width", settings.width);
    scope_.SetNumber(L"Height", settings.height);
    OnSettingsRead();

    animation_.Start(record_->GetSection(Script::ParamSection));
    sound_.MainPlayer().Stop();
    PlayLineSound();

    RunCodeInit(engine, record_);
    codeLoop_.SetRecord(record_);
}

void FrameLayerObject::PlayLineSound() { PlayFrameSound(host_, sound_, animation_.Current()); }

void FrameLayerObject::Update() {
    if (record_ == nullptr) return;
    {
        ScopePush push(host_.Engine(), scope_);
        codeLoop_.RunCodeLoop();
        if (animation_.Advance(record_->GetSection(Script::ParamSection))) PlayLineSound();
        OnFrame();
        animation_.StepCounter();
    }
    RefreshDrawCache();
}

void FrameLayerObject::RefreshDrawCache() {
    if (TakeCurrentPicture()) host_.MarkContentStale();
}

bool FrameLayerObject::TakeCurrentPicture() {
    const FrameParams& frame = animation_.Current();
    const LayerImageSettings& settings = ImageSettings();
    std::shared_ptr<Marl::Graphics::Image32> image = FrameImage(host_, frame, settings.imageName);
    Rect source = FrameSource(frame, settings.width, settings.height);
    if (image == image_ && source == source_) return false;
    image_ = std::move(image);
    source_ = source;
    return true;
}

Rect FrameLayerObject::DrawableSource() const { return ClipToImage(source_, image_.get()); }

Vector2 FrameLayerObject::GetSize() const {
    return {double(ImageSettings().width), double(ImageSettings().height)};
}

Vector2 FrameLayerObject::GetSourceOrigin() const {
    return {double(animation_.Current().sourceLeft), double(animation_.Current().sourceTop)};
}

Vector2 FrameLayerObject::GetStep() const { return {animation_.Current().stepX, animation_.Current().stepY}; }

}  // namespace Vorn::GameComponent
