/*
 * Answers scripts' questions about places: the folders of the program, the user and the calling
 * character, and the paths of the default browser and mailer. The handlers read no arguments and
 * give a text. Those about a character give the empty text without a caller; the others pass on
 * what the system and store helpers report.
 */
#include "Source/Builtins/FolderFunctions.h"

#include <string>

#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/DefaultPrograms.h"
#include "Source/Common/UserData.h"
#include "Source/GameComponent/CharacterData.h"
#include "Source/GameComponent/StoreLocation.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

Value* GetProcessDirectory(ScriptEngine& engine) { return engine.MakeStrValue(Marl::System::ApplicationDirectory()); }

Value* GetAppDataDirectory(ScriptEngine& engine) { return engine.MakeStrValue(Common::UserDataDirectory()); }

Value* GetStoreDirectory(ScriptEngine& engine) { return engine.MakeStrValue(GameComponent::StoreDirectory()); }

// The folder the character's data was loaded from is the caller's to report; this handler just
// guards against a missing one.
Value* GetObjectDirectory(ScriptEngine& engine) {
    Interpreter::BuiltinCaller* caller = Interpreter::CallerOf(engine);
    return engine.MakeStrValue(caller != nullptr ? caller->DataDirectory() : std::wstring());
}

// Where the character's own files go: beside its data while the program's
// folder takes new files, else in the user's folder.
Value* GetObjectStoreDirectory(ScriptEngine& engine) {
    Interpreter::BuiltinCaller* caller = Interpreter::CallerOf(engine);
    if (caller == nullptr) return engine.MakeStrValue(L"");
    GameComponent::StoreLocation& location = GameComponent::CurrentStoreLocation();
    // The test is made on the program's folder, not on the character's, and again at each call, so
    // the answer can change if that folder's access does.
    if (location.CanCreateFilesIn(location.ProgramFolder())) return engine.MakeStrValue(caller->DataDirectory());
    // Built from the character's name and not from its object ID, so the user-side folder depends
    // on that name alone among the caller's properties.
    return engine.MakeStrValue(GameComponent::CharacterData::UserStoreDirectory(caller->CharacterName()));
}

Value* GetDefaultBrowserPath(ScriptEngine& engine) { return engine.MakeStrValue(Marl::System::DefaultBrowserPath()); }

Value* GetDefaultMailerPath(ScriptEngine& engine) { return engine.MakeStrValue(Marl::System::DefaultMailerPath()); }

}  // namespace

// GetObjectDirectory and GetObjectStoreDirectory differ when the program's folder takes no new
// files: the first still names the data folder, the second the user's.
void RegisterFolderFunctions() {
    Interpreter::RegisterBuiltin(L"GetProcessDirectory", GetProcessDirectory);
    Interpreter::RegisterBuiltin(L"GetAppDataDirectory", GetAppDataDirectory);
    Interpreter::RegisterBuiltin(L"GetStoreDirectory", GetStoreDirectory);
    Interpreter::RegisterBuiltin(L"GetObjectDirectory", GetObjectDirectory);
    Interpreter::RegisterBuiltin(L"GetObjectStoreDirectory", GetObjectStoreDirectory);
    Interpreter::RegisterBuiltin(L"GetDefaultBrowserPath", GetDefaultBrowserPath);
    Interpreter::RegisterBuiltin(L"GetDefaultMailerPath", GetDefaultMailerPath);
}

}  // namespace Vorn::Builtins
