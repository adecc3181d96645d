#pragma once
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::Interpreter {
class ScriptEngine;
}
namespace Vorn::Script {
class ScriptRecord;
struct RecordSection;
}  // namespace Vorn::Script

namespace Vorn::GameComponent {

// Runs the record's CodeInit in a scope "codeInit" that lives for this one
// run only. Nothing for a null record or one without CodeInit.
void RunCodeInit(Interpreter::ScriptEngine& engine, const Script::ScriptRecord* record);

// Runs a record's CodeLoop once a frame in its own scope "codeLoop", which
// lives as long as the runner.
class CodeLoopObject {
public:
    explicit CodeLoopObject(Interpreter::ScriptEngine* engine = nullptr);
    virtual ~CodeLoopObject() = default;
    CodeLoopObject(CodeLoopObject&&) noexcept = default;
    CodeLoopObject& operator=(CodeLoopObject&&) noexcept = default;

    // Null forgets the record.
    void SetRecord(const Script::ScriptRecord* record);
    const Script::ScriptRecord* Record() const { return record_; }
    Interpreter::ParamScope& Scope() { return scope_; }

    virtual void RunCodeLoop();

private:
    Interpreter::ScriptEngine* engine_;
    const Script::ScriptRecord* record_ = nullptr;
    const Script::RecordSection* section_ = nullptr;
    Interpreter::ParamScope scope_;
};

}  // namespace Vorn::GameComponent
