#pragma once
#include <memory>
#include <string>

namespace Marl::Graphics {
class Image32;
class PaintDevice;
}  // namespace Marl::Graphics
namespace Marl::Media {
class WaveData;
}
namespace Vorn::Interpreter {
class ScriptEngine;
}

namespace Vorn::GameComponent {

// What a motion or an image layer needs from the view it draws for: a
// character, or a balloon that reaches its character's data.
class LayerHost {
public:
    virtual ~LayerHost() = default;

    virtual Interpreter::ScriptEngine& Engine() = 0;
    // The unscaled picture the layers draw into.
    virtual Marl::Graphics::PaintDevice* GetDrawBuffer() = 0;
    // The picture must be drawn again before it is next shown.
    virtual void MarkContentStale() = 0;
    // From the character's asset store, cached there and ready to draw
    // (premultiplied); null when not found.
    virtual std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) = 0;
    virtual Marl::Media::WaveData* FindSound(const std::wstring& name) = 0;
    virtual bool IsMuted() const = 0;
};

}  // namespace Vorn::GameComponent
