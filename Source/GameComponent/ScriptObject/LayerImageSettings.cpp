#include "Source/GameComponent/ScriptObject/LayerImageSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"

namespace Vorn::GameComponent {

void LayerImageSettings::ReadNameAndSize(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    funcName = ReadConfigText(e, record, 1);
    imageName = ReadConfigText(e, record, 2);
    width = ReadConfigInt(e, record, 3);
    height = ReadConfigInt(e, record, 4);
}

void LayerImageSettings::ReadFlip(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record, int slot) {
    flip = ReadConfigNamedInt(e, record, slot, FlipName());
    FoldNegativeSizeIntoFlip(width, height, flip);
}

}  // namespace Vorn::GameComponent
