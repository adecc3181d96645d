#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}

namespace Vorn::GameComponent {

// The values of one Param line: one animation frame.
struct FrameParams {
    Interpreter::ScriptEngine* engine = nullptr;
    int index = 0;
    // Top-left corner, in image pixels, of the part of the image shown.
    int sourceLeft = 0;
    int sourceTop = 0;
    // Added to the object's position once per frame while the line is current.
    double stepX = 0.0;
    double stepY = 0.0;
    // Frames the line stays current.
    int duration = 0;
    // Shown instead of the record's ImageName when not empty.
    std::wstring imageName;
    // Played when the line becomes current.
    std::wstring soundName;
};

// Evaluates the eight comma-separated items of a line (item 0 is the index
// the parser puts in front) into params with the params' engine.
void EvaluateParamLine(FrameParams& params, const Interpreter::TokenList& line);

}  // namespace Vorn::GameComponent
