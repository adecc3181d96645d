#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "BuiltinFixture.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Source/GameComponent/ProcessManager.h"
#include "Source/Interpreter/ScriptFixture.h"
#include "support/TempFolder.h"

using namespace BuiltinsTest;
using Vorn::GameComponent::CharacterObject;

namespace {

std::mutex deliveredLock;
Vorn::Interpreter::TokenList delivered;
bool ended = false;

void KeepEnd(CharacterObject*, const Vorn::Interpreter::TokenList& code) {
    std::lock_guard<std::mutex> lock(deliveredLock);
    delivered = code;
    ended = true;
}

// Only passed through to the delivery.
CharacterObject* const Asker = reinterpret_cast<CharacterObject*>(0x3000);

// A script starts the settings tool on a template and a settings file, and
// reads the file back when the tool has ended. The tool's dialog shares the
// desktop with the whole-program tests, so this case is left out of the
// unit run and run by tests/whole/test_settings_round_trip.py, one test at a
// time with the others that use the desktop.
class PreferencesRoundTrip : public BuiltinFixture {
protected:
    void SetUp() override { Vorn::GameComponent::SetProgramEndDelivery(&KeepEnd); }
    void TearDown() override {
        if (HWND dialog = FindWindowW(L"PreferencesDialogBoxWindow", nullptr)) PostMessageW(dialog, WM_CLOSE, 0, 0);
        Vorn::GameComponent::ProcessManagerInstance->CloseAll();
        Vorn::GameComponent::SetProgramEndDelivery(nullptr);
    }
    void SetText(const std::wstring& name, const std::wstring& text) {
        Vorn::Interpreter::Value* variable = engine.Variables().Declare(name, Vorn::Interpreter::StringType);
        variable->Assign(engine, *engine.MakeStrValue(text));
    }
    std::wstring Variable(const std::wstring& name) {
        Vorn::Interpreter::Value* value = engine.Variables().Find(name);
        return value != nullptr ? InterpreterTest::Describe(value) : L"(missing)";
    }
    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(PreferencesRoundTrip, DISABLED_OkWritesTheSettingsThatTheCodeReadsBack) {
    folder.WriteFile(L"template.txt", "$EDITOR = \"D:\\\\tools\\\\ed.exe\" ## Editor\r\n$MAILER=\"\" ## Mailer\r\n");
    const std::wstring settings = folder / L"settings.txt";
    SetText(L"$tool", Marl::System::ApplicationDirectory() + L"\\..\\Preferences\\Preferences.exe");
    SetText(L"$files", L"\"" + (folder / L"template.txt") + L"\" \"" + settings + L"\"");
    SetText(L"$settings", settings);
    engine.SetOwner(Asker);

    ASSERT_EQ(Eval(L"CreateProcess($tool, $files, SetVariablesFromFile($settings))"), L"bool true");
    HWND dialog = nullptr;
    for (int i = 0; i < 500 && dialog == nullptr; ++i) {
        dialog = FindWindowW(L"PreferencesDialogBoxWindow", nullptr);
        if (dialog == nullptr) Sleep(20);
    }
    ASSERT_NE(dialog, nullptr) << "the settings dialog did not show";
    // What pressing OK sends: the OK button's id is 0.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard<std::mutex> lock(deliveredLock);
            if (ended) break;
        }
        Sleep(20);
    }
    Vorn::Interpreter::TokenList code;
    {
        std::lock_guard<std::mutex> lock(deliveredLock);
        ASSERT_TRUE(ended) << "the settings tool did not end";
        code = delivered;
    }
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(InterpreterTest::Describe(engine.EvaluateSetting(code)), L"bool true");
    // The file keeps the backslashes doubled, and so does the variable.
    EXPECT_EQ(Variable(L"$EDITOR"), L"str D:\\\\tools\\\\ed.exe");
    EXPECT_EQ(Variable(L"$MAILER"), L"str ");
}
