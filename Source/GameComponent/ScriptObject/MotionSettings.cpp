#include "Source/GameComponent/ScriptObject/MotionSettings.h"

namespace Vorn::GameComponent {

void MotionSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    ReadNameAndSize(e, record);
    ReadFlip(e, record, 5);
}

}  // namespace Vorn::GameComponent
