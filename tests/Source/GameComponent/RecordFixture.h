/*
 * Turns definition text into records that tests can look up: Load decodes the bytes into lines,
 * normalises and parses them and builds the registry, and Record then finds a result by name.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Framework/Text/Text.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptNormaliser.h"
#include "Source/Script/ScriptParser.h"
#include "support/ThrowingFatalErrors.h"

namespace RecordTest {

using TestSupport::FatalShown;

// A character's registry built from definition text, and its engine with
// the scope "obj" current, as a character sets them up.
class RecordFixture : public testing::Test {
protected:
    RecordFixture() : obj(L"obj") {
        engine.SetRegistry(&registry);
        engine.SetCurrentScope(&obj);
    }

    void Load(const char* utf8) {
        std::string bytes = utf8;
        Vorn::Script::ScriptParser parser;
        parser.Parse(Vorn::Script::NormaliseScriptLines(Marl::Text::LinesFromBytes(
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()))));
        registry.Build(parser.Root());
        // The tree must last until Build has read it; from here on the registry alone answers
        // lookups.
        parser.FreeTree();
    }
    // The reference leads into the registry, so tests can pass its address on as a record pointer.
    const Vorn::Script::ScriptRecord& Record(const std::wstring& name) { return registry.FindByName(name); }

    TestSupport::ThrowingFatalErrors fatalErrors;
    Vorn::Script::RecordRegistry registry;
    Vorn::Interpreter::ScriptEngine engine;
    Vorn::Interpreter::ParamScope obj;
};

}  // namespace RecordTest
