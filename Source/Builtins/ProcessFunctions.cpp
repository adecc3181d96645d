/*
 * Lets a script start programs, hand files and addresses to the shell, and load variables from a
 * settings file. The built-ins read their arguments in order and answer false, with nothing done,
 * when the first is missing or empty. CreateProcess fills a request for the shared process
 * manager, Execute and Url share one shell call, and SetVariablesFromFile passes suitable lines to
 * ApplySetting, which writes to the engine's variable table.
 */
#include "Source/Builtins/ProcessFunctions.h"

#include <string>
#include <utility>

#include "Framework/System/SystemCommands.h"
#include "Framework/Text/Text.h"
#include "Source/GameComponent/ProcessManager.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Interpreter/VariableTable.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// How long a script waits for its program to be created; the program's
// own run is never waited for.
constexpr int CreationWaitMilliseconds = 10000;

// The answer is whether the process was created, so that a script can tell
// that nothing started.
Value* CreateProcess(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"CreateProcess");
    if (args.None()) return engine.MakeBoolValue(false);
    GameComponent::ProcessRequest request;
    request.programPath = args.Text();
    if (request.programPath.empty()) return engine.MakeBoolValue(false);
    if (args.More()) {
        const std::wstring arguments = args.Text();
        // The path is quoted so that blanks in it do not split it: C:\A B\c.exe with -x becomes
        // "C:\A B\c.exe" -x. Without arguments the command line keeps its default.
        if (!arguments.empty()) request.commandLine = L"\"" + request.programPath + L"\" " + arguments;
    }
    // The code is the third argument, so a script that passes one must also give the second, which
    // may be empty.
    if (args.More()) request.code = args.Code();
    request.requester = engine.Owner();
    GameComponent::ProcessManager* manager = GameComponent::ProcessManagerInstance;
    if (manager == nullptr) return engine.MakeBoolValue(false);
    // The request is moved away and must not be used after this. The script can be held here for
    // up to ten seconds.
    return engine.MakeBoolValue(manager->Launch(std::move(request), CreationWaitMilliseconds));
}

// True only when the shell took the file.
Value* Execute(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"Execute");
    if (args.None()) return engine.MakeBoolValue(false);
    const std::wstring file = args.Text();
    if (file.empty()) return engine.MakeBoolValue(false);
    if (args.More()) {
        const std::wstring parameters = args.Text();
        // A pointer, even to an empty text, says that parameters were given; the call below passes
        // null for none.
        return engine.MakeBoolValue(Marl::System::OpenWithShell(file, &parameters));
    }
    return engine.MakeBoolValue(Marl::System::OpenWithShell(file, nullptr));
}

Value* Url(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"Url");
    if (args.None()) return engine.MakeBoolValue(false);
    const std::wstring address = args.Text();
    if (address.empty()) return engine.MakeBoolValue(false);
    return engine.MakeBoolValue(Marl::System::OpenWithShell(address, nullptr));
}

// Lines "$name = value ## label"; the value keeps its backslashes as
// written, since the settings tool writes them doubled on purpose.
void ApplySetting(ScriptEngine& engine, const std::wstring& line) {
    // The $ stays part of the name. Blanks are trimmed before quotes, so blanks inside the quotes
    // survive: $size = " 5 " ## Size sets $size to 5 with a blank on either side. The first ##
    // after the = ends the value, even within quotes.
    const std::wstring name = Marl::Text::TrimBlanks(Marl::Text::BeforeFirst(line, L"="));
    const std::wstring value = Marl::Text::TrimQuotes(
        Marl::Text::TrimBlanks(Marl::Text::BeforeFirst(Marl::Text::AfterFirst(line, L"="), L"##")));
    Interpreter::VariableTable& variables = engine.Variables();
    Value* variable = variables.Find(name);
    // An existing variable is reused; only an unknown name is declared, as a string. If that fails
    // too, the line is skipped.
    if (variable == nullptr) variable = variables.Declare(name, Interpreter::StringType);
    if (variable == nullptr) return;
    variable->Assign(engine, *engine.MakeStrValue(value));
}

Value* SetVariablesFromFile(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"SetVariablesFromFile");
    if (args.None()) return engine.MakeBoolValue(false);
    const std::wstring path = args.Text();
    if (path.empty()) return engine.MakeBoolValue(false);
    const Marl::Text::LineList lines(path);
    if (lines.empty()) return engine.MakeBoolValue(false);
    for (const std::wstring& line : lines) {
        // The $ must be the very first character, so an indented setting is passed over.
        if (!line.empty() && line[0] == L'$') ApplySetting(engine, line);
    }
    // True means that the file had lines, not that a variable was set.
    return engine.MakeBoolValue(true);
}

}  // namespace

void RegisterProcessFunctions() {
    Interpreter::RegisterBuiltin(L"CreateProcess", CreateProcess);
    Interpreter::RegisterBuiltin(L"Execute", Execute);
    Interpreter::RegisterBuiltin(L"Url", Url);
    Interpreter::RegisterBuiltin(L"SetVariablesFromFile", SetVariablesFromFile);
}

}  // namespace Vorn::Builtins
