/*
 * Tests replacing a file by way of a temporary one, and removing temporaries that were left
 * behind. WriteReplacing hands a temporary path to the caller's writer: if the writer returns true
 * the temporary is moved over the target, if false it is deleted and the target stays as it was.
 * The tests look at the target's bytes and also at the names in its folder, where a leftover
 * temporary would show up as an extra name. RemoveStaleTemporaryFiles goes by name and age, so its
 * tests set write times back.
 */
#include "Framework/IO/FileReplace.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "Framework/IO/ByteBuffer.h"
#include "Framework/IO/FolderListing.h"
#include "Framework/Text/Text.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/WorkingFolder.h"

using Marl::IO::WriteReplacing;
using TestSupport::FileBytes;

namespace {

// Passes on the result of WriteFile, so a writer lambda can return it as its own. For empty bytes
// the buffer stays without a block and memcpy is not called.
bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    Marl::IO::ByteBuffer buffer;
    if (!bytes.empty()) {
        buffer.Resize(static_cast<int>(bytes.size()));
        memcpy(buffer.Data(), bytes.data(), bytes.size());
    }
    return buffer.WriteFile(path);
}

std::vector<std::wstring> Names(const TestSupport::TempFolder& folder) {
    std::vector<std::wstring> names;
    for (const Marl::IO::FolderEntry& e : Marl::IO::ListFolder(folder.Path())) names.push_back(e.name);
    return names;
}

}  // namespace

TEST(WriteReplacing, ReplacesOrCreatesTheFileWithWhatTheWriterWrote) {
    struct Case {
        const char* name;
        const char* old;  // null: no file yet
    } cases[] = {{"new file", nullptr}, {"longer old file", "old content, much longer than the new"}, {"empty old file", ""}};
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        if (c.old != nullptr) folder.WriteFile(L"f.txt", c.old);
        std::wstring seen;
        EXPECT_TRUE(WriteReplacing(folder / L"f.txt", [&](const std::wstring& temporary) {
            // Kept for the checks after the call, since the file has left this path by then.
            seen = temporary;
            return WriteBytes(temporary, "new");
        })) << c.name;
        EXPECT_EQ(FileBytes(folder / L"f.txt"), "new") << c.name;
        // The temporary file lies beside the target, so the move is a rename.
        EXPECT_EQ(Marl::Text::DirectoryOfPath(seen), Marl::Text::DirectoryOfPath(folder / L"f.txt")) << c.name;
        EXPECT_NE(seen, folder / L"f.txt") << c.name;
        EXPECT_EQ(Names(folder), std::vector<std::wstring>{L"f.txt"}) << c.name;
    }
}

// The writer has already put bytes on the disk when it returns false, so the target may be touched
// only after the writer has succeeded. Without an old file the folder must end up empty, with
// neither target nor temporary in it.
TEST(WriteReplacing, AFailedWriteKeepsTheOldFileAndDeletesTheTemporary) {
    struct Case {
        const char* name;
        const char* old;
    } cases[] = {{"existing file", "the user's settings"}, {"no file yet", nullptr}};
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        if (c.old != nullptr) folder.WriteFile(L"f.txt", c.old);
        // Half the bytes reach the temporary file, then the write gives up.
        EXPECT_FALSE(WriteReplacing(folder / L"f.txt", [](const std::wstring& temporary) {
            WriteBytes(temporary, "half");
            return false;
        })) << c.name;
        if (c.old != nullptr) {
            EXPECT_EQ(FileBytes(folder / L"f.txt"), c.old) << c.name;
            EXPECT_EQ(Names(folder), std::vector<std::wstring>{L"f.txt"}) << c.name;
        } else {
            EXPECT_TRUE(Names(folder).empty()) << c.name;
        }
    }
}

TEST(WriteReplacing, AReadOnlyTargetStaysAsItWas) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"f.txt", "kept");
    std::wstring path = folder / L"f.txt";
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(WriteReplacing(path, [](const std::wstring& temporary) { return WriteBytes(temporary, "new"); }));
    EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // Windows refuses to delete a file with the read-only attribute, so it comes off before the
    // TempFolder goes out of scope.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(FileBytes(path), "kept");
    EXPECT_EQ(Names(folder), std::vector<std::wstring>{L"f.txt"});
}

TEST(WriteReplacing, AMissingFolderCallsNoWriter) {
    TestSupport::TempFolder folder;
    bool called = false;
    // This writer would report success, so the false result can come only from the folder, in
    // which no temporary can be made.
    EXPECT_FALSE(WriteReplacing(folder / L"missing\\f.txt", [&](const std::wstring&) {
        called = true;
        return true;
    }));
    EXPECT_FALSE(called);
}

TEST(WriteReplacing, ARelativePathIsReplacedInTheWorkingFolder) {
    // A bare name has no folder part, so the place for its temporary has to come from the working
    // folder. The last form goes into sub and back out, and names the same file as the first.
    for (const std::wstring name : {L"f.txt", L".\\f.txt", L"sub\\f.txt", L"sub\\..\\f.txt"}) {
        TestSupport::TempFolder folder;
        folder.MakeFolder(L"sub");
        folder.WriteFile(name, "old");
        // Declared after folder and so destroyed before it; Windows does not remove a directory
        // that is a process's working folder.
        TestSupport::WorkingFolder here(folder.Path());
        ASSERT_TRUE(here.Changed());
        EXPECT_TRUE(WriteReplacing(name, [](const std::wstring& temporary) { return WriteBytes(temporary, "new"); }))
            << name;
        EXPECT_EQ(FileBytes(folder / name), "new") << name;
    }
}

// Windows makes temporary names only in folders of up to MAX_PATH - 14
// characters; Wine's GetTempFileNameW wrote the longer names past its
// buffer instead and brought the program down.
TEST(WriteReplacing, FoldersTooLongForATemporaryNameAreRefusedAndOthersWritten) {
    // MAX_PATH is 260, so a folder of 246 characters is the longest that is written to and 247 the
    // shortest refused. The writer runs in exactly the rows that are written, so a refusal comes
    // before it.
    struct Case {
        std::size_t folderLength;
        bool written;
    } cases[] = {{MAX_PATH - 14, true}, {MAX_PATH - 13, false}, {MAX_PATH + 40, false}, {600, false}};
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        std::wstring deep = folder.MakeFolderOfLength(c.folderLength);
        ASSERT_EQ(deep.size(), c.folderLength);
        bool called = false;
        EXPECT_EQ(WriteReplacing(deep + L"\\f.txt",
                                 [&](const std::wstring& temporary) {
                                     called = true;
                                     return WriteBytes(temporary, "new");
                                 }),
                  c.written)
            << c.folderLength;
        EXPECT_EQ(called, c.written) << c.folderLength;
        std::vector<std::wstring> names;
        for (const Marl::IO::FolderEntry& e : Marl::IO::ListFolder(deep)) names.push_back(e.name);
        EXPECT_EQ(names, c.written ? std::vector<std::wstring>{L"f.txt"} : std::vector<std::wstring>{})
            << c.folderLength;
    }
}

namespace {

// Sets the last write time to the given number of seconds before now. FILETIME counts units of 100
// nanoseconds, so 60 seconds are 600,000,000 units; joining its two 32-bit halves in a
// ULARGE_INTEGER lets the subtraction borrow from the upper one. A directory can be opened only
// with FILE_FLAG_BACKUP_SEMANTICS.
void SetAge(const std::wstring& path, int seconds, bool folder = false) {
    HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, folder ? FILE_FLAG_BACKUP_SEMANTICS : 0, nullptr);
    // A failed ASSERT returns from this helper alone, which must return void for it; the calling
    // test records the failure and runs on.
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= static_cast<unsigned long long>(seconds) * 10000000ull;
    FILETIME then{t.LowPart, t.HighPart};
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &then));
    CloseHandle(h);
}

}  // namespace

// What a process killed in the middle of WriteReplacing leaves behind.
TEST(RemoveStaleTemporaryFiles, RemovesOnlyOldTemporariesOfTheReplacingWrite) {
    // With a limit of 30 seconds, a file goes when its name is "new", one to four hex digits and
    // ".tmp" in either letter case, and its age is past the limit. No digits, five digits or a
    // letter such as x keep the file, as does an age of 5 seconds.
    struct Case {
        const wchar_t* name;
        int ageSeconds;
        bool removed;
    } cases[] = {
        {L"new1A2B.tmp", 3600, true},  {L"NEWF.TMP", 60, true},        {L"new0.tmp", 31, true},
        {L"new1A2C.tmp", 5, false},    {L"newx.tmp", 3600, false},     {L"new12345.tmp", 3600, false},
        {L"new.tmp", 3600, false},     {L"notes.tmp", 3600, false},    {L"moth.param", 3600, false},
        {L"new1A2D.tmp.txt", 3600, false},
    };
    TestSupport::TempFolder folder;
    for (const Case& c : cases) {
        folder.WriteFile(c.name, "x");
        SetAge(folder / c.name, c.ageSeconds);
    }
    // Both name and age of this folder fit, yet it must stay and not be counted: only files are
    // removed.
    folder.MakeFolder(L"new9.tmp");
    SetAge(folder / L"new9.tmp", 3600, true);
    int removed = 0;
    for (const Case& c : cases) removed += c.removed ? 1 : 0;
    EXPECT_EQ(Marl::IO::RemoveStaleTemporaryFiles(folder.Path(), 30), removed);
    for (const Case& c : cases) {
        EXPECT_EQ(GetFileAttributesW((folder / c.name).c_str()) == INVALID_FILE_ATTRIBUTES, c.removed)
            << c.name;
    }
    EXPECT_NE(GetFileAttributesW((folder / L"new9.tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Marl::IO::RemoveStaleTemporaryFiles(folder / L"missing", 30), 0);
}

// The name comes from WriteReplacing itself, so this fails if its naming changes and the remover
// does not follow.
TEST(RemoveStaleTemporaryFiles, ClearsTheVeryFileAKilledWriteLeaves) {
    TestSupport::TempFolder folder;
    std::wstring temporary;
    // The writer keeps a copy; put back under the temporary's name, it is
    // what the write would have left had the process ended inside it.
    WriteReplacing(folder / L"f.txt", [&](const std::wstring& path) {
        temporary = path;
        WriteBytes(path, "half");
        CopyFileW(path.c_str(), (folder / L"kept").c_str(), FALSE);
        return false;
    });
    ASSERT_FALSE(temporary.empty());
    // MoveFileW does not overwrite an existing file, so this also needs the temporary to have been
    // deleted when the writer returned false.
    ASSERT_TRUE(MoveFileW((folder / L"kept").c_str(), temporary.c_str()));
    SetAge(temporary, 60);
    EXPECT_EQ(Marl::IO::RemoveStaleTemporaryFiles(folder.Path(), 30), 1);
    EXPECT_TRUE(Names(folder).empty());
}
