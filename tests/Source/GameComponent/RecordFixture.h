#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Framework/Text/Text.h"
#include "Source/Common/FatalError.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/ScriptNormaliser.h"
#include "Source/Script/ScriptParser.h"

namespace RecordTest {

struct FatalShown {
    std::wstring message;
};

// Unwinds with the message instead of ending the process.
class ThrowingFatalHandler : public Vorn::Common::FatalErrorHandler {
public:
    [[noreturn]] void Fail(const std::wstring& message) override { throw FatalShown{message}; }
};

// A character's registry built from definition text, and its engine with
// the scope "obj" current, as a character sets them up.
class RecordFixture : public testing::Test {
protected:
    RecordFixture() : obj(L"obj") {
        Vorn::Common::SetFatalErrorHandler(&handler);
        engine.SetRegistry(&registry);
        engine.SetCurrentScope(&obj);
    }
    ~RecordFixture() override { Vorn::Common::SetFatalErrorHandler(nullptr); }

    void Load(const char* utf8) {
        std::string bytes = utf8;
        Vorn::Script::ScriptParser parser;
        parser.Parse(Vorn::Script::NormaliseScriptLines(Marl::Text::LinesFromBytes(
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()))));
        registry.Build(parser.Root());
        parser.FreeTree();
    }
    const Vorn::Script::ScriptRecord& Record(const std::wstring& name) { return registry.FindByName(name); }

    ThrowingFatalHandler handler;
    Vorn::Script::RecordRegistry registry;
    Vorn::Interpreter::ScriptEngine engine;
    Vorn::Interpreter::ParamScope obj;
};

}  // namespace RecordTest
