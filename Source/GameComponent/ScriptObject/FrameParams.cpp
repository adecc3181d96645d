#include "Source/GameComponent/ScriptObject/FrameParams.h"

#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::GameComponent {

void EvaluateParamLine(FrameParams& params, const Interpreter::TokenList& line) {
    Interpreter::ScriptEngine& engine = *params.engine;
    engine.SetStatement(&line);
    engine.ResetValuePools();
    engine.SetCursor(0);
    for (int item = 0; item < 8; ++item) {
        Interpreter::Value* result = engine.Evaluate(true);
        Interpreter::Value& value = result != nullptr ? *result : Interpreter::EmptyValue;
        switch (item) {
        case 0: params.index = value.ToInt(); break;
        case 1: params.sourceLeft = value.ToInt(); break;
        case 2: params.sourceTop = value.ToInt(); break;
        case 3: params.stepX = value.ToNumber(); break;
        case 4: params.stepY = value.ToNumber(); break;
        case 5: params.duration = value.ToInt(); break;
        case 6: params.imageName = value.ToString(); break;
        case 7: params.soundName = value.ToString(); break;
        }
        engine.SetCursor(engine.Cursor() + 1);
    }
}

}  // namespace Vorn::GameComponent
