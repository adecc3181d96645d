/*
 * Checks where saved parameters are stored and how they survive saving, loading and failure. Most
 * tests lay a fake store location over a temporary folder, save with one SavedParameters object
 * and load with a fresh one, so the values can only have travelled through the file. The fake is
 * installed globally while it lives; it is declared after the folder it refers to, so it is
 * removed before that folder is destroyed.
 */
#include "Source/GameComponent/SavedParameters.h"

#include <gtest/gtest.h>

#include <cstring>

#include "BuildSettings.h"
#include "Framework/IO/ByteBuffer.h"
#include "Framework/IO/FileHandle.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Source/Common/UserData.h"
#include "Source/GameComponent/StoreLocation.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

using namespace Vorn::GameComponent;
using namespace Vorn::Interpreter;
using TestSupport::FileBytes;

namespace {

// Program and per-user folders inside a temporary folder; the program
// folder counts as writable or not as the test says.
class FakeLocation : public StoreLocation {
public:
    // Makes both folders and then installs itself for the whole process, so only one location can
    // be in force at a time. The destructor installs null, which brings back the real folders.
    explicit FakeLocation(const TestSupport::TempFolder& root) : root_(root) {
        root.MakeFolder(L"program");
        root.MakeFolder(L"user");
        SetStoreLocation(this);
    }
    ~FakeLocation() override { SetStoreLocation(nullptr); }
    std::wstring ProgramFolder() override { return root_ / L"program"; }
    std::wstring UserFolder() override { return root_ / L"user"; }
    // The flag decides for whatever folder is asked about, so a test can switch stores without
    // changing permissions on disk.
    bool CanCreateFilesIn(const std::wstring& folder) override { return programWritable; }

    bool programWritable = true;

private:
    // Held by reference, so the TempFolder must outlive this object.
    const TestSupport::TempFolder& root_;
};

// Lets Save run as usual up to the write to its temporary file and fail there. The false result
// must keep Save from replacing the real file.
class FailingWrite : public SavedParameters {
public:
    using SavedParameters::SavedParameters;

protected:
    // Half the bytes reach the disk, then the disk is full.
    bool WriteBytes(const std::wstring& temporaryPath, const Marl::IO::ByteBuffer& bytes) override {
        Marl::IO::FileHandle file;
        if (!file.Open(temporaryPath, Marl::IO::OpenFlag::Write | Marl::IO::OpenFlag::Binary)) return false;
        file.Write(bytes.Data(), static_cast<unsigned>(bytes.Size() / 2));
        return false;
    }
};

}  // namespace

TEST(StoreLocation, TheProgramFolderWhenWritableElseThePerUserFolder) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    struct Case {
        bool writable;
        const wchar_t* folder;
    } cases[] = {{true, L"program"}, {false, L"user"}};
    for (const Case& c : cases) {
        // The location object stays the same and only its answer changes, so StoreDirectory has to
        // ask again on each call and must not remember the first folder.
        location.programWritable = c.writable;
        EXPECT_EQ(StoreDirectory(), root / c.folder);
        EXPECT_EQ(SavedParameters(L"moth").FilePath(), root / c.folder + L"\\Params\\moth.param");
    }
}

TEST(StoreLocation, TheRealFoldersByDefault) {
    SetStoreLocation(nullptr);
    std::wstring folder = StoreDirectory();
    // Which one it is depends on whether the program folder is writable on the machine that runs
    // the test, so both are accepted.
    EXPECT_TRUE(folder == Marl::System::ApplicationDirectory() || folder == Vorn::Common::UserDataDirectory());
}

TEST(SavedParameters, TheSeedIsTheCrcOfThePasswordUnits) {
    // The expected number holds for one password only, so a build with another one skips the test
    // instead of failing.
    if (std::wstring(LANTERNMOTH_PACKAGE_PASSWORD) != L"MothLit") GTEST_SKIP() << "another password is set";
    // zlib.crc32("MothLit".encode("utf-16le"))
    EXPECT_EQ(SavedParameters::ScrambleSeed(), 0xF4755D94u);
}

TEST(SavedParameters, SaveAndLoadRoundTripThroughAScrambledFile) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    {
        SavedParameters saved(L"moth");
        saved.Values()[L"count"] = MakeNumberToken(3);
        // The comma, quotes and backslash are characters the stored text uses itself, so they come
        // back intact only if saving escapes them.
        saved.Values()[L"name"] = MakeStringToken(L"a,\"b\"\\");
        ASSERT_TRUE(saved.Save());
    }
    std::string bytes = FileBytes(root / L"program\\Params\\moth.param");
    // The file is made of 16-bit units, so its length must be even.
    EXPECT_EQ(bytes.size() % 2, 0u);
    // Searches for the key as plain UTF-16 bytes. The length 9 is given because the text holds
    // zero bytes, which would otherwise end it after the first letter.
    EXPECT_EQ(bytes.find(std::string("c\0o\0u\0n\0t", 9)), std::string::npos);

    SavedParameters loaded(L"moth");
    loaded.Load();
    ASSERT_EQ(loaded.Values().size(), 2u);
    EXPECT_EQ(loaded.Values()[L"count"].number, 3.0);
    EXPECT_EQ(loaded.Values()[L"name"].text, L"a,\"b\"\\");
}

// Pins the file format itself. The round trip above would still pass if saving and loading changed
// in the same way, but files already on disk would no longer load.
TEST(SavedParameters, AKnownScrambledFileReadsBack) {
    if (std::wstring(LANTERNMOTH_PACKAGE_PASSWORD) != L"MothLit") GTEST_SKIP() << "another password is set";
    TestSupport::TempFolder root;
    FakeLocation location(root);
    // {"count":3.000000,"name":"abc"} as written by the program with the
    // default password; an odd last byte is ignored.
    static const unsigned char file[] = {
#include "SavedParametersFixture.inc"
    };
    root.WriteFile(L"program\\Params\\moth.param", std::string(reinterpret_cast<const char*>(file), sizeof file));
    SavedParameters loaded(L"moth");
    loaded.Load();
    ASSERT_EQ(loaded.Values().size(), 2u);
    // A loaded number token also keeps its digits as they stood in the file.
    EXPECT_EQ(loaded.Values()[L"count"].text, L"3.000000");
    EXPECT_EQ(loaded.Values()[L"name"].text, L"abc");
}

TEST(SavedParameters, AnEmptyStoreThatNeverHeldValuesWritesNothing) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    SavedParameters saved(L"moth");
    saved.Load();
    // Nothing was loaded and nothing was added, so Save returns false and creates no file.
    EXPECT_FALSE(saved.Save());
    EXPECT_FALSE(Marl::IO::FileExists(saved.FilePath()));
}

TEST(SavedParameters, ValuesRemovedAfterLoadingStayRemoved) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    {
        SavedParameters saved(L"moth");
        saved.Values()[L"a"] = MakeBoolToken(true);
        ASSERT_TRUE(saved.Save());
    }
    {
        SavedParameters cleared(L"moth");
        cleared.Load();
        ASSERT_EQ(cleared.Values().size(), 1u);
        cleared.Values().clear();
        // The store is empty again, but Load had found a value, so this time Save must write.
        // Otherwise the old file would bring the removed value back.
        ASSERT_TRUE(cleared.Save());
    }
    SavedParameters next(L"moth");
    next.Load();
    EXPECT_TRUE(next.Values().empty());
}

TEST(SavedParameters, AFailedWriteKeepsTheOldFile) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    {
        SavedParameters saved(L"moth");
        saved.Values()[L"keep"] = MakeNumberToken(1);
        ASSERT_TRUE(saved.Save());
    }
    std::string before = FileBytes(root / L"program\\Params\\moth.param");
    {
        FailingWrite failing(L"moth");
        // Loading first gives the store the old value, so the failed save would have held both
        // keep and more.
        failing.Load();
        failing.Values()[L"more"] = MakeNumberToken(2);
        EXPECT_FALSE(failing.Save());
    }
    // The broken write went to the temporary path, so the real file must be the same byte for
    // byte.
    EXPECT_EQ(FileBytes(root / L"program\\Params\\moth.param"), before);
    SavedParameters loaded(L"moth");
    loaded.Load();
    EXPECT_EQ(loaded.Values().count(L"keep"), 1u);
}

TEST(SavedParameters, MissingOrUnreadableFilesGiveAnEmptyStore) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    SavedParameters missing(L"nobody");
    missing.Load();
    EXPECT_TRUE(missing.Values().empty());
    // Five bytes are an odd length without readable content. Load gives an empty store instead of
    // an error, and since it never held values, Save returns false.
    root.WriteFile(L"program\\Params\\junk.param", "\x01\x02\x03\x04\x05");
    SavedParameters junk(L"junk");
    junk.Load();
    EXPECT_TRUE(junk.Values().empty());
    EXPECT_FALSE(junk.Save());
}

TEST(SavedParameters, TheParamsFolderIsMadeWhenMissingAndAFileInItsPlaceStopsTheWrite) {
    TestSupport::TempFolder root;
    FakeLocation location(root);
    location.programWritable = false;
    SavedParameters saved(L"moth");
    saved.Values()[L"x"] = MakeNumberToken(1);
    // The program folder is refused, so this goes to the user folder, where Params does not exist
    // yet and has to be made.
    ASSERT_TRUE(saved.Save());
    EXPECT_TRUE(Marl::IO::FileExists(root / L"user\\Params\\moth.param"));
    location.programWritable = true;
    // A plain file now takes the name Params, so the folder cannot be made. The same object saved
    // to the user folder before, so the failure also shows that the path is worked out anew for
    // each Save.
    root.WriteFile(L"program\\Params", "a file, not a folder");
    EXPECT_FALSE(saved.Save());
}
