/*
 * Tests the mode text built from open flags, the block, size and capacity of ByteBuffer,
 * whole-file reads and writes, and the position of a FileHandle. Bytes go in through Data() after
 * a Resize and are compared with memcmp, because some contents hold zero bytes at which a string
 * comparison would stop. Tests that touch the disk each work in a TempFolder of their own.
 */
#include "Framework/IO/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Framework/IO/FileHandle.h"
#include "support/TempFolder.h"

using namespace Marl::IO;

TEST(OpenModeString, BuildsTheRuntimesModeText) {
    struct Case {
        unsigned flags;
        const wchar_t* mode;
    } cases[] = {
        {OpenFlag::Read | OpenFlag::Write, L"r+"},
        {OpenFlag::Read | OpenFlag::Write | OpenFlag::Truncate, L"w+"},
        {OpenFlag::Write | OpenFlag::Binary, L"wb"},
        {OpenFlag::Read | OpenFlag::Binary | OpenFlag::Utf8 | OpenFlag::Utf16Le, L"rb,ccs=UTF-8"},
        {OpenFlag::Write | OpenFlag::Utf8, L"w,ccs=UTF-8"},
        {OpenFlag::Append, L"a"},
        {0, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenModeString(c.flags), c.mode);
}

TEST(ByteBuffer, ReserveKeepsTheBytesInUseAndZeroFillsTheTail) {
    ByteBuffer b;
    EXPECT_EQ(b.Reserve(0), nullptr);
    ASSERT_TRUE(b.Resize(3));
    std::memcpy(b.Data(), "abc", 3);
    // Growing from 3 to 8 changes the capacity alone. The five bytes past Size() must read as
    // zero, hence the comparison over all 8.
    ASSERT_NE(b.Reserve(8), nullptr);
    EXPECT_EQ(b.Size(), 3);
    EXPECT_EQ(b.Capacity(), 8);
    EXPECT_EQ(std::memcmp(b.Data(), "abc\0\0\0\0\0", 8), 0);
}

TEST(ByteBuffer, AllocateForOverwriteReplacesTheBlockWhole) {
    ByteBuffer b;
    ASSERT_TRUE(b.Resize(3));
    std::memcpy(b.Data(), "abc", 3);
    // A count of zero or less gets null and leaves the old bytes in place. The ASSERT on the size
    // keeps memcmp inside the block.
    for (int refused : {0, -1}) {
        EXPECT_EQ(b.AllocateForOverwrite(refused), nullptr);
        ASSERT_EQ(b.Size(), 3);
        EXPECT_EQ(std::memcmp(b.Data(), "abc", 3), 0);
    }
    unsigned char* block = b.AllocateForOverwrite(5);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(b.Data(), block);
    EXPECT_EQ(b.Size(), 5);
    EXPECT_EQ(b.Capacity(), 5);
}

TEST(ByteBuffer, MovesLeaveTheSourceEmpty) {
    ByteBuffer a;
    a.Resize(4);
    ByteBuffer b = std::move(a);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.Capacity(), 0);
    EXPECT_EQ(b.Size(), 4);
    // Moving through a second name for the same object is a self-move, which must not release the
    // 4 bytes it is about to take.
    ByteBuffer& self = b;
    b = std::move(self);
    EXPECT_EQ(b.Size(), 4);
}

TEST(ByteBuffer, FileRoundTrip) {
    TestSupport::TempFolder folder;
    ByteBuffer out;
    out.Resize(5);
    std::memcpy(out.Data(), "h\0llo", 5);
    ASSERT_TRUE(out.WriteFile(folder / L"f.bin"));
    ByteBuffer in;
    ASSERT_TRUE(in.ReadFile(folder / L"f.bin"));
    ASSERT_EQ(in.Size(), 5);
    EXPECT_EQ(std::memcmp(in.Data(), "h\0llo", 5), 0);
}

TEST(ByteBuffer, MissingFileLeavesTheBufferAndEmptyFileGivesSizeZero) {
    TestSupport::TempFolder folder;
    ByteBuffer b;
    b.Resize(2);
    EXPECT_FALSE(b.ReadFile(folder / L"missing"));
    EXPECT_EQ(b.Size(), 2);
    folder.WriteFile(L"empty", "");
    ByteBuffer e;
    EXPECT_TRUE(e.ReadFile(folder / L"empty"));
    EXPECT_EQ(e.Size(), 0);
    ByteBuffer none;
    EXPECT_TRUE(none.WriteFile(folder / L"written-empty"));
    EXPECT_TRUE(FileExists(folder / L"written-empty"));
}

TEST(FileHandle, SizeKeepsThePositionAndExistenceIgnoresFolders) {
    TestSupport::TempFolder folder;
    folder.WriteFile(L"f", "0123456789");
    FileHandle f;
    EXPECT_EQ(f.Size(), -1);
    ASSERT_TRUE(f.Open(folder / L"f", OpenFlag::Read | OpenFlag::Binary));
    char two[2];
    EXPECT_EQ(f.Read(two, 2), 2u);
    // Size() is asked between two reads; that the next one gives '2' shows the position still
    // stood at 2.
    EXPECT_EQ(f.Size(), 10);
    EXPECT_EQ(f.Read(two, 1), 1u);
    EXPECT_EQ(two[0], '2');
    EXPECT_FALSE(FileExists(folder.Path()));
    EXPECT_FALSE(FileExists(folder / L"nope"));
}
