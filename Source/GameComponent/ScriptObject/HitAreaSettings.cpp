#include "Source/GameComponent/ScriptObject/HitAreaSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

void HitAreaSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    Interpreter::ParamScope* scope = e.CurrentScope();
    DefineConstants(scope, AreaTypeName());
    funcName = ReadConfigText(e, record, 1);
    areaType = ReadConfigInt(e, record, 2);
    width = ReadConfigInt(e, record, 3);
    height = ReadConfigInt(e, record, 4);
    if (scope != nullptr) {
        scope->SetNumber(L"Width", width);
        scope->SetNumber(L"Height", height);
    }
    posX = ReadConfigInt(e, record, 5);
    posY = ReadConfigInt(e, record, 6);
    flagAutoFlip = ReadConfigBool(e, record, 7);
}

}  // namespace Vorn::GameComponent
