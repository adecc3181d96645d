#include "Source/GameComponent/ScriptObject/HitAreaObject.h"

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/GlyphString.h"
#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/Painter.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Source/GameComponent/ScopePush.h"
#include "Source/GameComponent/ScriptObject/CodeRunners.h"
#include "Source/GameComponent/ScriptObject/HitAreaGeometry.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/GameComponent/ScriptObject/OrderObject.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"

namespace Vorn::GameComponent {

using Marl::Graphics::Rect;

namespace {
// The area as its Config gives it, before any mirroring.
ObjectRect ConfigArea(const HitAreaSettings& settings) {
    return {double(settings.posX), double(settings.posY), double(settings.width), double(settings.height)};
}
}  // namespace

HitAreaObject::HitAreaObject(OrderOwner& owner, const Script::ScriptRecord* record)
    : owner_(owner), record_(record), scope_(L"hitArea"), label_(std::make_shared<Marl::Graphics::Image32>(1, 1)) {
    if (record_ != nullptr) Start();
}

HitAreaObject::~HitAreaObject() = default;

void HitAreaObject::Start() {
    if (record_ == nullptr) return;
    Interpreter::ScriptEngine& engine = owner_.Engine();
    ScopePush push(engine, scope_);
    settings_.Read(engine, *record_);
    PublishName(scope_, &owner_.Objects(), settings_.funcName);
    RunCodeInit(engine, record_);
}

void HitAreaObject::Update() { ScopePush push(owner_.Engine(), scope_); }

ObjectRect HitAreaObject::GetMirroredArea() const {
    ObjectRect area = ConfigArea(settings_);
    const OrderObject& order = owner_.GetOrder();
    int flip = order.Settings().flip;
    Marl::Graphics::Vector2 motion = order.GetMotionSize();
    if (flip & FlipHorizontal) area.x = motion.x - settings_.posX - settings_.width;
    if (flip & FlipVertical) area.y = motion.y - settings_.posY - settings_.height;
    return area;
}

ObjectRect HitAreaObject::GetArea() const {
    if (settings_.flagAutoFlip) return GetMirroredArea();
    return ConfigArea(settings_);
}

bool HitAreaObject::Holds(Marl::Graphics::Vector2 p) const { return RectContainsPoint(GetArea(), p) != IsOutside(); }

bool HitAreaObject::Overlaps(const ObjectRect& r) const { return RectsOverlap(GetArea(), r) != IsOutside(); }

void HitAreaObject::MakeLabel() {
    labelMade_ = true;
    // An 8-point label in the frame's colour.
    Marl::Graphics::FontDescription font(8, L"", Marl::Graphics::OutlineColour, Marl::Graphics::GlyphFormatGray8,
                                         false);
    Marl::Graphics::GlyphString glyphs(font, settings_.funcName);
    int width = 0, height = 0;
    for (const Marl::Graphics::GlyphBitmap& glyph : glyphs.Glyphs()) {
        width += glyph.Advance();
        height += glyph.Height();
    }
    if (width <= 0 || height <= 0) return;
    auto label = std::make_shared<Marl::Graphics::Image32>(width, height);
    if (label->Buffer() == nullptr || label->IsNull()) return;
    label->Buffer()->Premultiply();
    glyphs.Draw(label.get(), {0, 0});
    label_ = std::move(label);
}

void HitAreaObject::Draw() {
    if (record_ == nullptr) return;
    if (!labelMade_) MakeLabel();
    int flip = owner_.GetOrder().Settings().flip;
    Marl::Graphics::Painter painter(owner_.GetDrawBuffer());
    painter.options.flip = static_cast<std::uint8_t>(flip);
    Rect frame = settings_.GetRect();
    if (!settings_.flagAutoFlip) {
        ObjectRect m = GetMirroredArea();
        frame = {int(m.x), int(m.y), int(m.x) + int(m.width), int(m.y) + int(m.height)};
    }
    Marl::Graphics::Point at{frame.left + 2, frame.top + 2};
    if (flip & FlipHorizontal) at.x = frame.right - label_->Width() - 2;
    if (flip & FlipVertical) at.y = frame.bottom - label_->Height() - 2;
    if (!painter.IsValid()) return;
    Marl::Graphics::DrawRectOutline(painter.Target(), frame.Intersect(painter.Target()->GetBounds()));
    painter.DrawImage(at, label_.get(), label_->GetBounds());
}

}  // namespace Vorn::GameComponent
