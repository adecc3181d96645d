/*
 * Runs a record's CodeInit and CodeLoop sections, each inside a scope of its own pushed on the
 * engine.
 */
#include "Source/GameComponent/ScriptObject/CodeRunners.h"

#include "Source/GameComponent/ScopePush.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/ScriptRecord.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::GameComponent {

void RunCodeInit(Interpreter::ScriptEngine& engine, const Script::ScriptRecord* record) {
    if (record == nullptr) return;
    Interpreter::ParamScope scope(L"codeInit");
    ScopePush push(engine, scope);
    engine.RunStatements(record->GetSection(Script::CodeInitSection).lists);
}

CodeLoopObject::CodeLoopObject(Interpreter::ScriptEngine* engine) : engine_(engine), scope_(L"codeLoop") {}

// Looks the section up once instead of every frame. Both pointers are borrowed, so the record must
// stay alive until another or null is set. The scope is not emptied here.
void CodeLoopObject::SetRecord(const Script::ScriptRecord* record) {
    record_ = record;
    section_ = record != nullptr ? &record->GetSection(Script::CodeLoopSection) : nullptr;
}

void CodeLoopObject::RunCodeLoop() {
    if (record_ == nullptr || section_ == nullptr || engine_ == nullptr) return;
    ScopePush push(*engine_, scope_);
    engine_->RunStatements(section_->lists);
}

}  // namespace Vorn::GameComponent
