/*
 * Checks the built-ins that return folders and default program paths. A replaced store location
 * gives fixed folders and lets a test decide whether the program folder is writable, and a caller
 * lookup supplies a character when one is needed. Results that depend on the machine are compared
 * with the functions that compute them.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuiltinFixture.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/DefaultPrograms.h"
#include "Source/Common/UserData.h"
#include "Source/GameComponent/CharacterData.h"
#include "Source/GameComponent/StoreLocation.h"
#include "Source/Interpreter/BuiltinCaller.h"

using namespace BuiltinsTest;
using namespace Vorn::Interpreter;

namespace {

class NamedCharacter : public BuiltinCaller {
public:
    void QueueCommand(TokenList) override {}
    std::wstring CharacterName() const override { return L"Moth"; }
    std::wstring DataDirectory() const override { return L"C:\\Program\\Data\\Moth"; }
};

// Lives as long as the program because the lookup is a plain function that returns its address.
NamedCharacter moth;
BuiltinCaller* FindMoth(const ScriptEngine&) { return &moth; }

class FixedStore : public Vorn::GameComponent::StoreLocation {
public:
    std::wstring ProgramFolder() override { return L"C:\\Program"; }
    std::wstring UserFolder() override { return L"C:\\Users\\me\\Orvane\\Lanternmoth"; }
    // Just the program folder itself can be writable, and clearing the flag makes the store move
    // to the user's folder.
    bool CanCreateFilesIn(const std::wstring& folder) override { return writable && folder == L"C:\\Program"; }
    bool writable = true;
};

class Folders : public BuiltinFixture {
protected:
    void SetUp() override { Vorn::GameComponent::SetStoreLocation(&store); }
    // Both settings are global and the store is a member of the fixture, so a pointer left behind
    // would dangle in the next test.
    void TearDown() override {
        Vorn::GameComponent::SetStoreLocation(nullptr);
        SetCallerLookup(nullptr);
    }
    FixedStore store;
};

}  // namespace

TEST_F(Folders, ProgramUserAndStoreFolders) {
    EXPECT_EQ(Text(L"GetProcessDirectory()"), Marl::System::ApplicationDirectory());
    EXPECT_EQ(Text(L"GetAppDataDirectory()"), Vorn::Common::UserDataDirectory());
    EXPECT_EQ(Text(L"GetStoreDirectory()"), L"C:\\Program");
    store.writable = false;
    EXPECT_EQ(Text(L"GetStoreDirectory()"), L"C:\\Users\\me\\Orvane\\Lanternmoth");
    // The folder comes without a closing backslash, so a script has to add one before a file name.
    EXPECT_NE(Text(L"GetProcessDirectory()").back(), L'\\');
}

TEST_F(Folders, CharacterFoldersNeedACharacter) {
    // No lookup is installed yet, so there is no character and both give the empty text.
    EXPECT_EQ(Eval(L"GetObjectDirectory()"), L"str ");
    EXPECT_EQ(Eval(L"GetObjectStoreDirectory()"), L"str ");
    SetCallerLookup(FindMoth);
    EXPECT_EQ(Text(L"GetObjectDirectory()"), L"C:\\Program\\Data\\Moth");
    EXPECT_EQ(Text(L"GetObjectStoreDirectory()"), L"C:\\Program\\Data\\Moth");
    store.writable = false;
    EXPECT_EQ(Text(L"GetObjectDirectory()"), L"C:\\Program\\Data\\Moth");
    // The character's own folder stays where it is; just the place for its stored files moves with
    // the writable flag.
    EXPECT_EQ(Text(L"GetObjectStoreDirectory()"), Vorn::GameComponent::CharacterData::UserStoreDirectory(L"Moth"));
}

TEST_F(Folders, DefaultProgramsComeFromTheirCommandKeys) {
    EXPECT_EQ(Text(L"GetDefaultBrowserPath()"), Marl::System::DefaultBrowserPath());
    EXPECT_EQ(Text(L"GetDefaultMailerPath()"), Marl::System::DefaultMailerPath());
}

TEST_F(Folders, TheyReadNoArgument) {
    for (const wchar_t* name : {L"GetProcessDirectory", L"GetAppDataDirectory", L"GetStoreDirectory",
                                L"GetObjectDirectory", L"GetObjectStoreDirectory", L"GetDefaultBrowserPath",
                                L"GetDefaultMailerPath"}) {
        // The 1 is met where the closing bracket is expected, with or without a character.
        EXPECT_EQ(Outcome(std::wstring(name) + L"(1)"), L"呼び出された命令" + std::wstring(name) + L"が')'で閉じられていません。")
            << testing::PrintToString(std::wstring(name));
    }
}
