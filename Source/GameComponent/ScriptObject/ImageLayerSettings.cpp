#include "Source/GameComponent/ScriptObject/ImageLayerSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"

namespace Vorn::GameComponent {

void ImageLayerSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    ReadNameAndSize(e, record);
    posX = ReadConfigReal(e, record, 5);
    posY = ReadConfigReal(e, record, 6);
    ReadFlip(e, record, 7);
}

}  // namespace Vorn::GameComponent
