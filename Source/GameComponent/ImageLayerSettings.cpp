/*
 * Fills an image layer's settings from Config slots 1 to 7 and turns negative sizes into mirror
 * flags.
 */
#include "Source/GameComponent/ImageLayerSettings.h"

#include <cstdlib>

#include "Source/GameComponent/ConfigValues.h"
#include "Source/GameComponent/NamedConstants.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

void ImageLayerSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    funcName = ReadConfigText(e, record, 1);
    imageName = ReadConfigText(e, record, 2);
    width = ReadConfigInt(e, record, 3);
    height = ReadConfigInt(e, record, 4);
    posX = ReadConfigReal(e, record, 5);
    posY = ReadConfigReal(e, record, 6);
    // The flip names must be in the current scope before slot 7 is evaluated, as its expression
    // may use them.
    DefineConstants(e.CurrentScope(), FlipName());
    flip = ReadConfigInt(e, record, 7);
    // A width of -64 becomes 64 with FlipHorizontal set; OR keeps a flag slot 7 already gave, so
    // the two do not cancel out.
    if (width < 0) {
        flip |= FlipHorizontal;
        width = std::abs(width);
    }
    if (height < 0) {
        flip |= FlipVertical;
        height = std::abs(height);
    }
}

}  // namespace Vorn::GameComponent
