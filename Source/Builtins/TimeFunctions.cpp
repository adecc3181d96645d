/*
 * Answers scripts' questions about the local date and time. Seven of the built-ins are instances
 * of one template that returns a single field as a number; DayOfWeek stands apart because it can
 * also answer with a name. All of them get their data through Now.
 */
#include "Source/Builtins/TimeFunctions.h"

#include <cstdint>
#include <string>

#include "Framework/System/TimeService.h"
#include "Framework/Text/Text.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;
using Marl::System::LocalTime;

namespace {

// Both tables start with Sunday at index 0 and are indexed directly by dayOfWeek, so their order
// must not change.
const std::wstring JapaneseWeekdays[7] = {L"日", L"月", L"火", L"水", L"木", L"金", L"土"};
const std::wstring EnglishWeekdays[7] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                         L"Thursday", L"Friday", L"Saturday"};

LocalTime Now() { return Marl::System::TimeService::Instance().Read(); }

// The plain fields read no argument, so any argument leaves the call open.
template <std::uint16_t LocalTime::*Field>
Value* TimeField(ScriptEngine& engine) {
    // The member pointer is a template argument, so each field gets its own function with the
    // plain signature that RegisterBuiltin takes.
    return engine.MakeNumValue(Now().*Field);
}

Value* DayOfWeek(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"DayOfWeek");
    const unsigned day = Now().dayOfWeek;
    // Upper-casing makes the language case-insensitive. On day 3, "jp" gives 水, "En" gives
    // Wednesday, and no argument gives the number 3.
    const std::wstring language = args.None() ? std::wstring() : Marl::Text::ToUpper(args.Text());
    // The bound keeps a damaged snapshot from reading past the tables.
    if (day < 7 && language == L"JP") return engine.MakeStrValue(JapaneseWeekdays[day]);
    if (day < 7 && language == L"EN") return engine.MakeStrValue(EnglishWeekdays[day]);
    // Also reached with an unknown language or a day above 6, so a script may get a number where
    // it asked for a name.
    return engine.MakeNumValue(day);
}

}  // namespace

void RegisterTimeFunctions() {
    Interpreter::RegisterBuiltin(L"Year", TimeField<&LocalTime::year>);
    Interpreter::RegisterBuiltin(L"Month", TimeField<&LocalTime::month>);
    Interpreter::RegisterBuiltin(L"Day", TimeField<&LocalTime::day>);
    Interpreter::RegisterBuiltin(L"DayOfWeek", DayOfWeek);
    Interpreter::RegisterBuiltin(L"DayOfYear", TimeField<&LocalTime::dayOfYear>);
    Interpreter::RegisterBuiltin(L"Hour", TimeField<&LocalTime::hour>);
    Interpreter::RegisterBuiltin(L"Minute", TimeField<&LocalTime::minute>);
    Interpreter::RegisterBuiltin(L"Second", TimeField<&LocalTime::second>);
}

}  // namespace Vorn::Builtins
