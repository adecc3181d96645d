#pragma once
#include <string>

#include "Source/Interpreter/TokenList.h"

namespace Vorn::GameComponent {

class CharacterObject;

// A program a script asked to start, and what to run on the asking
// character when it ends.
struct ProcessRequest {
    std::wstring programPath;
    std::wstring commandLine;
    CharacterObject* requester = nullptr;
    // One expression; may be empty.
    Vorn::Interpreter::TokenList code;
};

// Hands a launched program's code to its requester: when the requester is
// still a registered character, the code is queued on it for its next
// input pass; otherwise it is dropped. Called on the program's own thread.
using ProgramEndDelivery = void (*)(CharacterObject* requester, const Vorn::Interpreter::TokenList& code);
void SetProgramEndDelivery(ProgramEndDelivery delivery);
void DeliverProgramEnd(CharacterObject* requester, const Vorn::Interpreter::TokenList& code);

}  // namespace Vorn::GameComponent
