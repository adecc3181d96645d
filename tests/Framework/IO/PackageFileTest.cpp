/*
 * Tests the reading of packages: the checksum, the decipher and inflate steps, and PackageFile,
 * which finds entries by name and reads them through those steps. Most PackageFile tests build the
 * bytes with PackageWriter, often change chosen fields, write them to a temporary folder through
 * Fixture and open the result. An entry that cannot be read comes back as an empty buffer, so the
 * tests expect the exact data or nothing, and check that the entries beside a damaged one still
 * read. Open() can return false and still keep the records it read before the bad one.
 */
#include "Framework/IO/PackageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "BuildSettings.h"
#include "Framework/IO/Crc32.h"
#include "Framework/IO/PackageCodec.h"
#include "support/PackageWriter.h"
#include "support/TempFolder.h"

using namespace Marl::IO;
using TestSupport::PackageWriter;

namespace {

const std::wstring Password = LANTERNMOTH_PACKAGE_PASSWORD;

// Takes the length from Size(), so zero bytes in the data are kept. An empty buffer is answered
// before its pointer is used.
std::string Text(const ByteBuffer& b) {
    return b.IsEmpty() ? std::string() : std::string(reinterpret_cast<const char*>(b.Data()), b.Size());
}

// A line is 15 bytes for a one-digit number and 16 for two digits, and the numbers start over
// after 97 lines. So 2000 lines are 31,790 bytes and 3000 are 47,690: long enough for several
// chunks, and repetitive enough to deflate well.
std::string Repeated(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "lantern moth " + std::to_string(i % 97) + "\n";
    return s;
}

using Field = PackageWriter;
const auto Patch32 = PackageWriter::Patch32;

ByteBuffer Bytes(const std::string& bytes) {
    ByteBuffer b;
    b.Resize(static_cast<int>(bytes.size()));
    if (!bytes.empty()) std::memcpy(b.Data(), bytes.data(), bytes.size());
    return b;
}

// Declare it before the PackageFile that reads from it: locals are destroyed in reverse order, so
// the package is gone before the folder. Write puts its bytes under the same name unless told
// otherwise, replacing the earlier package, so the loops that write repeatedly declare their
// PackageFile inside the body.
struct Fixture {
    TestSupport::TempFolder folder;
    std::wstring Write(const std::string& bytes, const std::wstring& name = L"img.vrn") {
        folder.WriteFile(name, bytes);
        return folder / name;
    }
};

}  // namespace

TEST(Crc32, MatchesTheStandardCheckValue) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32("", 0), 0u);
    // Null gives 0 whatever the length, the same as no bytes, so the checksum of an empty
    // ByteBuffer can be taken without a test for its block.
    EXPECT_EQ(Crc32(nullptr, 5), 0u);
}

TEST(PackageFile, ReadsEveryMethodCombinationBack) {
    // Method 0 leaves the bytes as they are; 8 deflates in the first column and enciphers in the
    // second. With both, what is enciphered is the deflated stream, so a read has to decipher
    // before it inflates.
    struct Case {
        std::uint16_t compression, encryption;
    } cases[] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
    std::string data = Repeated(2000);  // several inflate chunks
    PackageWriter writer(Password);
    for (const Case& c : cases)
        writer.Add(L"img\\" + std::to_wstring(c.compression) + L"_" + std::to_wstring(c.encryption), data,
                   c.compression, c.encryption);
    Fixture f;
    PackageFile package;
    ASSERT_TRUE(package.Open(f.Write(writer.Build()), Password));
    ASSERT_EQ(package.Entries().size(), 4u);
    for (const Case& c : cases) {
        int index = package.FindEntry(L"img\\" + std::to_wstring(c.compression) + L"_" + std::to_wstring(c.encryption));
        ASSERT_GE(index, 0);
        EXPECT_EQ(Text(package.ReadEntry(index)), data) << c.compression << " " << c.encryption;
    }
}

TEST(PackageFile, RejectsWhatTheChecksumDoesNotConfirm) {
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"img\\good", "stored bytes");
    // One bit of the recorded checksum is flipped while the bytes stay intact, so only the
    // comparison after the read can refuse this entry.
    writer.Add({L"img\\badcrc", "stored bytes", 0, 0, Crc32("stored bytes", 12) ^ 1});
    // No reader exists for compression method 5, and the entry must give nothing rather than its
    // raw bytes.
    writer.Add(L"img\\method", "stored bytes", 5, 0);
    writer.Add(L"img\\secret", Repeated(50), 8, 8);
    std::wstring path = f.Write(writer.Build());

    PackageFile package(path, Password);
    EXPECT_EQ(Text(package.ReadEntry(package.FindEntry(L"img\\good"))), "stored bytes");
    EXPECT_TRUE(package.ReadEntry(package.FindEntry(L"img\\badcrc")).IsEmpty());
    EXPECT_TRUE(package.ReadEntry(package.FindEntry(L"img\\method")).IsEmpty());
    EXPECT_EQ(Text(package.ReadEntry(package.FindEntry(L"img\\secret"))), Repeated(50));

    // Only the first seven bytes of the UTF-16 form key the cipher.
    PackageFile wrong(path, L"LitMoth");
    // An entry without the cipher does not depend on the password. The enciphered one turns into
    // other bytes under the wrong password, and these do not pass the inflate step and the
    // checksum.
    EXPECT_EQ(Text(wrong.ReadEntry(wrong.FindEntry(L"img\\good"))), "stored bytes");
    EXPECT_TRUE(wrong.ReadEntry(wrong.FindEntry(L"img\\secret")).IsEmpty());
}

TEST(PackageFile, NamesAreComparedExactlyAndEndAtAZeroUnit) {
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"img\\a.png", "a");
    // The length of 14 units is 9 for the name, 1 for the zero and 4 for the letters after it.
    // Without it the string would end at the zero and the record would hold an ordinary name.
    writer.Add(std::wstring(L"img\\b.png\0junk", 14), "b");
    PackageFile package(f.Write(writer.Build()), Password);
    EXPECT_EQ(package.FindEntry(L"img\\a.png"), 0);
    EXPECT_EQ(package.FindEntry(L"img\\A.png"), -1);
    EXPECT_EQ(package.FindEntry(L"img\\b.png"), 1);
    EXPECT_EQ(package.FindEntry(L""), -1);
    // There are two entries, so index 7 is out of range and gives an empty buffer. A package that
    // was never opened answers a lookup with -1 in the same quiet way.
    EXPECT_TRUE(package.ReadEntry(7).IsEmpty());
    EXPECT_EQ(PackageFile().FindEntry(L"img\\a.png"), -1);
}

TEST(PackageFile, ABadRecordKeepsTheRecordsBeforeIt) {
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"img\\1", "one").Add(L"img\\2", "two", 8, 8).Add(L"img\\3", "three").Add(L"img\\4", "four");
    std::string good = writer.Build();

    // Each variant damages the third record, at index 2. Records are read in order, so the first
    // two stay usable, while the intact fourth is lost with the third because reading stops there.
    std::string badMagic = good;
    badMagic[writer.RecordOffset(2)] = 'X';
    std::string longName = good;
    Patch32(longName, writer.RecordOffset(2) + 32, 0x7FFFFFFFu);
    std::string hugeName = good;
    // Taken as a signed number this length is -1, which would pass a check against an upper bound
    // alone.
    Patch32(hugeName, writer.RecordOffset(2) + 32, 0xFFFFFFFFu);
    // Twice 2^31 units is 2^32 bytes: nothing once cut to 32 bits.
    std::string wrappingName = good;
    Patch32(wrappingName, writer.RecordOffset(2) + 32, 0x80000000u);
    // The smallest length that does not fit. A record has 40 bytes before its name, and a name
    // unit takes 2. If 100 bytes were left from the record's start, (100 - 40) / 2 + 1 gives 31
    // units, which need 62 bytes where 60 remain.
    std::string nameJustPast = good;
    Patch32(nameJustPast, writer.RecordOffset(2) + 32,
            static_cast<std::uint32_t>((good.size() - writer.RecordOffset(2) - 40) / 2 + 1));
    for (const std::string& bytes : {badMagic, longName, hugeName, wrappingName, nameJustPast}) {
        PackageFile package;
        EXPECT_FALSE(package.Open(f.Write(bytes), Password));
        ASSERT_EQ(package.Entries().size(), 2u);
        EXPECT_EQ(Text(package.ReadEntry(package.FindEntry(L"img\\1"))), "one");
        EXPECT_EQ(Text(package.ReadEntry(package.FindEntry(L"img\\2"))), "two");
        EXPECT_EQ(package.FindEntry(L"img\\3"), -1);
    }
}

TEST(PackageFile, DataPastTheEndFailsOnlyThatEntry) {
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"img\\1", "one").Add(L"img\\2", "two").Add(L"img\\3", "three");
    std::string bytes = writer.Build();
    // Both values lie 16 below 2^32. Added to an offset or size of 16 or more in 32 bits, they
    // would wrap round to a small number that seems to lie inside the file.
    Patch32(bytes, writer.RecordOffset(1) + 24, 0xFFFFFFF0u);  // stored size
    Patch32(bytes, writer.RecordOffset(2) + 36, 0xFFFFFFF0u);  // data offset
    PackageFile package;
    // Open() succeeds because the records themselves are whole; where an entry's data lies is
    // judged when that entry is read.
    EXPECT_TRUE(package.Open(f.Write(bytes), Password));
    EXPECT_EQ(Text(package.ReadEntry(0)), "one");
    EXPECT_TRUE(package.ReadEntry(1).IsEmpty());
    EXPECT_TRUE(package.ReadEntry(2).IsEmpty());
    // Read again after two failures, to show that they leave the package usable.
    EXPECT_EQ(Text(package.ReadEntry(0)), "one");
}

TEST(PackageFile, UnreadableFilesGiveNoEntries) {
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"img\\1", "one");
    std::string good = writer.Build();
    std::string badFooter = good;
    // The footer is the last 20 bytes of the file, and this changes its first one.
    badFooter[good.size() - 20] = 'v';
    std::string farDirectory = good;
    // The footer's last four bytes hold the directory's offset, which is sent far past the end
    // here.
    Patch32(farDirectory, good.size() - 4, 0x7FFFFFF0u);
    // Dropping the final byte moves the whole footer by one, so its mark no longer stands 20 bytes
    // before the end.
    for (const std::string& bytes : {std::string(), std::string("VRNF"), good.substr(0, good.size() - 1), badFooter,
                                     farDirectory}) {
        PackageFile package;
        EXPECT_FALSE(package.Open(f.Write(bytes), Password));
        EXPECT_TRUE(package.Entries().empty());
    }
    PackageFile missing(f.folder / L"none.vrn", Password);
    EXPECT_TRUE(missing.Entries().empty());
    EXPECT_TRUE(missing.ReadEntry(0).IsEmpty());
}

TEST(PackageFile, ReopensAClosedFileToRead) {
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"img\\1", "one");
    PackageFile package(f.Write(writer.Build()), Password);
    package.CloseFile();
    // Closing the file leaves the entries in place. ReadEntry opens the file again on its own and
    // leaves it open, so callers need not reopen it.
    EXPECT_FALSE(package.IsOpen());
    EXPECT_EQ(Text(package.ReadEntry(0)), "one");
    EXPECT_TRUE(package.IsOpen());
}

TEST(PackageCodec, AShortEncipheredEntryBecomesEmpty) {
    // Enciphered data starts with a header of 12 bytes, so 11 is the longest input too short to
    // decipher.
    for (int size : {0, 1, 11}) {
        ByteBuffer b;
        if (size > 0) b.Resize(size);
        DecryptEntry(b, 8, Password);
        EXPECT_TRUE(b.IsEmpty()) << size;
    }
    // Exactly 12 bytes are a header with no data after it: 12 - 12 leaves size 0.
    ByteBuffer header;
    header.Resize(12);
    DecryptEntry(header, 8, Password);
    EXPECT_EQ(header.Size(), 0);
    // Encryption 0 must leave the buffer alone, even one shorter than the cipher's header.
    ByteBuffer plain;
    plain.Resize(3);
    DecryptEntry(plain, 0, Password);
    EXPECT_EQ(plain.Size(), 3);
}

TEST(PackageCodec, InflatesAlikeWhateverTheChunkSize) {
    std::string data = Repeated(3000);
    std::string deflated = PackageWriter::DeflateRaw(data);
    ByteBuffer input;
    input.Resize(static_cast<int>(deflated.size()));
    std::memcpy(input.Data(), deflated.data(), deflated.size());
    // A chunk of 1 makes the output grow byte by byte, while 1 << 20 holds all 47,690 bytes at
    // once; the joins between chunks must not show in the result.
    for (int chunk : {1, 7, 4096, 16384, 1 << 20}) EXPECT_EQ(Text(InflateRaw(input, chunk)), data) << chunk;
    // Only method 8 is inflated. Method 0 gives nothing here instead of a copy, so a stored entry
    // must not be sent through InflateEntry.
    EXPECT_TRUE(InflateEntry(input, 0).IsEmpty());
    EXPECT_TRUE(InflateEntry(input, 9).IsEmpty());
    EXPECT_EQ(Text(InflateEntry(input, 8)), data);
}

TEST(PackageCodec, TheAnnouncedSizeOnlyShapesTheFirstCapacity) {
    std::string data = Repeated(3000);
    std::string deflated = PackageWriter::DeflateRaw(data);
    ByteBuffer input;
    input.Resize(static_cast<int>(deflated.size()));
    std::memcpy(input.Data(), deflated.data(), deflated.size());
    for (std::uint32_t hint : {0u, 1u, static_cast<std::uint32_t>(data.size()), 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        // Starts at 1 so that a checksum left unwritten would not pass for a computed one.
        std::uint32_t crc = 1;
        EXPECT_EQ(Text(InflateRaw(input, InflateChunkSize, InflateOutputLimit, hint, &crc)), data) << hint;
        EXPECT_EQ(crc, Crc32(data.data(), static_cast<int>(data.size()))) << hint;
    }
    // A lying size field in the directory changes nothing either.
    Fixture f;
    PackageWriter writer(Password);
    writer.Add(L"p\a", data, 8, 8);
    std::string bytes = writer.Build();
    Patch32(bytes, writer.RecordOffset(0) + 28, 0xFFFFFFF0u);
    PackageFile package(f.Write(bytes), Password);
    EXPECT_EQ(Text(package.ReadEntry(0)), data);
}

TEST(PackageCodec, OutputBeyondTheLimitIsEmptyNotAFailure) {
    std::string zeros(1 << 20, '\0');
    std::string deflated = PackageWriter::DeflateRaw(zeros);
    ByteBuffer input;
    input.Resize(static_cast<int>(deflated.size()));
    std::memcpy(input.Data(), deflated.data(), deflated.size());
    // Passing the limit discards everything; the caller does not get the first 100,000 bytes.
    EXPECT_TRUE(InflateRaw(input, 16384, 100000).IsEmpty());
    EXPECT_TRUE(InflateRaw(input, 7, 1000).IsEmpty());
    // The limit is inclusive: output of exactly that size is still given.
    EXPECT_EQ(InflateRaw(input, 16384, 1 << 20).Size(), 1 << 20);
    // A damaged stream gives what came before the damage, no more.
    input.Data()[input.Size() / 2] ^= 0x55;
    EXPECT_LE(InflateRaw(input).Size(), 1 << 20);
}

TEST(PackageFile, HostileBytesFailQuietly) {
    Fixture f;
    PackageWriter writer(Password);
    std::vector<std::string> datas = {"stored", Repeated(20), Repeated(30)};
    writer.Add(L"p\\a", datas[0]).Add(L"p\\b", datas[1], 8, 0).Add(L"p\\c", datas[2], 8, 8);
    std::string good = writer.Build();
    // Damage may make an entry unreadable but must not bring out wrong data. A result is compared
    // with all three texts, not just the one at its index, because a changed directory offset can
    // start the directory at a later record and shift the indices.
    auto check = [&](const std::string& bytes) {
        PackageFile package(f.Write(bytes), Password);
        for (size_t i = 0; i < package.Entries().size(); ++i) {
            std::string got = Text(package.ReadEntry(static_cast<int>(i)));
            if (!got.empty()) {
                EXPECT_NE(std::find(datas.begin(), datas.end(), got), datas.end());
            }
        }
    };
    // Tries each shorter length, from no bytes at all to one byte missing.
    for (size_t n = 0; n < good.size(); ++n) check(good.substr(0, n));
    // The fixed seed makes each run try the same 300 packages, so a failure can be repeated.
    std::mt19937 random(20261219);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        // One to four bytes are written, perhaps twice at one place or with the value already
        // there. Some rounds may therefore leave the package whole, which is why check does not
        // demand a failure.
        int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k) bytes[random() % bytes.size()] = static_cast<char>(random() & 0xFF);
        check(bytes);
    }
}

// Stricter than InflateEntry: the stream must reach its final block after giving exactly the
// announced number of bytes, or the result is empty. Deflate yields at most about 1032 bytes for
// each byte of input, so the row with 1100 times the stream's length asks for a size no stream
// that long could fill.
TEST(PackageCodec, InflatesWholeOnlyAStreamThatFillsItsSizeExactly) {
    std::string data = Repeated(3000);
    std::string deflated = PackageWriter::DeflateRaw(data);
    const auto size = static_cast<std::uint32_t>(data.size());
    std::uint32_t crc = 0;
    EXPECT_EQ(Text(InflateWhole(Bytes(deflated), size, &crc)), data);
    EXPECT_EQ(crc, Crc32(data.data(), static_cast<int>(size)));
    // The stream ends at its final block, whatever follows it.
    EXPECT_EQ(Text(InflateWhole(Bytes(deflated + "trailing bytes"), size)), data);
    struct Case {
        const char* what;
        std::string stream;
        std::uint32_t size;
    } refused[] = {
        {"a size one short", deflated, size - 1},
        {"a size one over", deflated, size + 1},
        {"no size", deflated, 0},
        {"2 GB", deflated, 0x80000000u},
        {"4 GB", deflated, 0xFFFFFFFFu},
        {"more than the stream could inflate to", deflated, static_cast<std::uint32_t>(1100 * deflated.size())},
        {"a stream cut in half", deflated.substr(0, deflated.size() / 2), size},
        {"a stream one byte short", deflated.substr(0, deflated.size() - 1), size},
        {"a stream without a final block", PackageWriter::DeflateRawUnfinished(data), size},
        {"no stream", "", size},
    };
    for (const Case& c : refused) EXPECT_TRUE(InflateWhole(Bytes(c.stream), c.size).IsEmpty()) << c.what;
}

TEST(PackageCodec, AnEntryInflatesAlikeWhateverSizeItsDirectoryAnnounces) {
    std::string data = Repeated(3000);
    std::string deflated = PackageWriter::DeflateRaw(data);
    ByteBuffer input = Bytes(deflated);
    const auto size = static_cast<std::uint32_t>(data.size());
    // An upper bound for what the stream could inflate to, at 1032 bytes for one, plus one chunk.
    // The table tries this value and the next, so an announced size on either side of the bound
    // must give the same data.
    const auto most = static_cast<std::uint32_t>(1032 * deflated.size() + InflateChunkSize);
    for (std::uint32_t announced : {0u, 1u, size - 1, size, size + 1, most, most + 1, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        std::uint32_t crc = 1;
        EXPECT_EQ(Text(InflateEntry(input, 8, announced, &crc)), data) << announced;
        EXPECT_EQ(crc, Crc32(data.data(), static_cast<int>(size))) << announced;
    }
    // A stream flushed but never finished gives all it holds.
    EXPECT_EQ(Text(InflateEntry(Bytes(PackageWriter::DeflateRawUnfinished(data)), 8, size)), data);
}

namespace {

// A stored, a deflated and an enciphered deflated entry.
struct ThreeEntries {
    // Kept after Build(), because the stored sizes and the offsets of data and records are asked
    // of it later.
    PackageWriter writer{Password};
    std::vector<std::string> datas = {"stored bytes", Repeated(200), Repeated(300)};
    std::string bytes;
    ThreeEntries() {
        writer.Add(L"p\\a", datas[0]).Add(L"p\\b", datas[1], 8, 0).Add(L"p\\c", datas[2], 8, 8);
        bytes = writer.Build();
    }
    std::uint32_t FileSize() const { return static_cast<std::uint32_t>(bytes.size()); }
    std::uint32_t Stored(size_t i) const { return static_cast<std::uint32_t>(writer.StoredSize(i)); }
    std::uint32_t Offset(size_t i) const { return static_cast<std::uint32_t>(writer.DataOffset(i)); }
    // The package with one 32-bit field of an entry's directory record, or
    // of the footer, set to value.
    std::string WithRecordField(size_t entry, size_t field, std::uint32_t value) const {
        return WithField(writer.RecordOffset(entry) + field, value);
    }
    std::string WithFooterField(size_t field, std::uint32_t value) const {
        // Fields count from the footer's start, which lies FooterSize bytes before the end of the
        // file.
        return WithField(bytes.size() - Field::FooterSize + field, value);
    }
    // Patches a copy, so each row of a table starts from the undamaged package.
    std::string WithField(size_t at, std::uint32_t value) const {
        std::string patched = bytes;
        Patch32(patched, at, value);
        return patched;
    }
};

// A value written into one field of an entry's directory record.
struct RecordField {
    const char* what;
    // entry is an index into ThreeEntries: 0 is stored, 1 deflated, 2 deflated and enciphered.
    // field is a byte offset inside the directory record.
    size_t entry, field;
    std::uint32_t value;
};

}  // namespace

// Sizes and offsets no tool writes: 2 and 4 GB, sums past 32 bits, past the
// end of the file, shorter than the data needs. Only that entry reads as
// nothing; the reader allocates nothing the file cannot fill.
TEST(PackageFile, CraftedEntrySizesAndOffsetsFailOnlyTheirEntry) {
    ThreeEntries p;
    // For "one past the end", an offset of 100 in a file of 1000 bytes gives a size of 901, and
    // 100 + 901 is 1001. The offset 0xFFFFFFF8 plus any size of 8 or more reaches 2^32, where a
    // 32-bit sum would look like a place near the start of the file.
    const RecordField cases[] = {
        {"stored size of 4 GB", 1, Field::StoredSizeField, 0xFFFFFFFFu},
        {"stored size of 2 GB", 1, Field::StoredSizeField, 0x80000000u},
        {"stored size one past the end", 1, Field::StoredSizeField, p.FileSize() - p.Offset(1) + 1},
        {"no stored bytes", 1, Field::StoredSizeField, 0},
        {"half the stream", 1, Field::StoredSizeField, p.Stored(1) / 2},
        {"three quarters of the stream", 1, Field::StoredSizeField, p.Stored(1) * 3 / 4},
        {"less than the cipher header", 2, Field::StoredSizeField, 11},
        {"the cipher header alone", 2, Field::StoredSizeField, 12},
        {"three quarters of the enciphered stream", 2, Field::StoredSizeField, p.Stored(2) * 3 / 4},
        {"stored bytes one too many", 0, Field::StoredSizeField, p.Stored(0) + 1},
        {"data at the end of the file", 1, Field::DataOffsetField, p.FileSize()},
        {"data past the end of the file", 1, Field::DataOffsetField, p.FileSize() + 1},
        {"data past 2 GB", 1, Field::DataOffsetField, 0x80000000u},
        {"offset and size past 32 bits together", 1, Field::DataOffsetField, 0xFFFFFFF8u},
        {"data one byte late", 0, Field::DataOffsetField, p.Offset(0) + 1},
        {"enciphered data one byte early", 2, Field::DataOffsetField, p.Offset(2) - 1},
    };
    Fixture f;
    for (const RecordField& c : cases) {
        PackageFile package;
        ASSERT_TRUE(package.Open(f.Write(p.WithRecordField(c.entry, c.field, c.value)), Password)) << c.what;
        ASSERT_EQ(package.Entries().size(), 3u) << c.what;
        // Reads all three through one package, so a failure that disturbed the entries after it
        // would show.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Text(package.ReadEntry(static_cast<int>(i))), i == c.entry ? "" : p.datas[i]) << c.what << " " << i;
    }
}

// The size the directory announces for the data is no promise: a wrong one
// costs time, and a stream followed by other bytes still ends at its end.
TEST(PackageFile, CraftedOriginalSizesAndTrailingBytesCostNoData) {
    ThreeEntries p;
    // Only sizes are changed here and the recorded checksums stay right. The checksum settles
    // whether data is handed out, so all three entries must read in each row.
    const RecordField cases[] = {
        {"no original size", 1, Field::OriginalSizeField, 0},
        {"one byte", 2, Field::OriginalSizeField, 1},
        {"one short", 1, Field::OriginalSizeField, static_cast<std::uint32_t>(p.datas[1].size() - 1)},
        {"one over", 2, Field::OriginalSizeField, static_cast<std::uint32_t>(p.datas[2].size() + 1)},
        {"2 GB", 1, Field::OriginalSizeField, 0x80000000u},
        {"4 GB", 2, Field::OriginalSizeField, 0xFFFFFFFFu},
        {"a stream followed by the next entry", 1, Field::StoredSizeField, p.Stored(1) + 5},
        {"an enciphered stream followed by the directory", 2, Field::StoredSizeField, p.Stored(2) + 5},
    };
    Fixture f;
    for (const RecordField& c : cases) {
        PackageFile package(f.Write(p.WithRecordField(c.entry, c.field, c.value)), Password);
        ASSERT_EQ(package.Entries().size(), 3u) << c.what;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Text(package.ReadEntry(static_cast<int>(i))), p.datas[i]) << c.what << " " << i;
    }
}

// Counts past what the file holds and directories that are not there.
TEST(PackageFile, CraftedFootersKeepOnlyTheRecordsThere) {
    ThreeEntries p;
    struct Case {
        const char* what;
        size_t field;
        std::uint32_t value;
        // How many records are still read. A count set too high ends with the third record, the
        // last one there; a directory at or past the footer holds none.
        size_t entries;
    } cases[] = {
        {"one entry too many", Field::EntryCountField, 4, 3},
        {"2^31 - 1 entries", Field::EntryCountField, 0x7FFFFFFFu, 3},
        {"4 G entries", Field::EntryCountField, 0xFFFFFFFFu, 3},
        {"the directory at the footer", Field::DirectoryOffsetField, p.FileSize() - 20, 0},
        {"the directory across the end", Field::DirectoryOffsetField, p.FileSize() - 21, 0},
        {"the directory at the end", Field::DirectoryOffsetField, p.FileSize(), 0},
        {"the directory past 2 GB", Field::DirectoryOffsetField, 0x80000000u, 0},
        {"the directory at 4 GB", Field::DirectoryOffsetField, 0xFFFFFFFFu, 0},
        {"the directory from its second record", Field::DirectoryOffsetField,
         static_cast<std::uint32_t>(p.writer.RecordOffset(1)), 2},
    };
    Fixture f;
    for (const Case& c : cases) {
        PackageFile package;
        // False in each row, since the footer promises more records than can be read. Starting at
        // the second record is such a case too: the count still says three, but two follow.
        EXPECT_FALSE(package.Open(f.Write(p.WithFooterField(c.field, c.value)), Password)) << c.what;
        ASSERT_EQ(package.Entries().size(), c.entries) << c.what;
        // Entries are matched from the end of the list. With two left, index 0 is compared with
        // datas[0 + 3 - 2], the second text; with three left the shift is 0.
        for (size_t i = 0; i < c.entries; ++i)
            EXPECT_EQ(Text(package.ReadEntry(static_cast<int>(i))), p.datas[i + 3 - c.entries]) << c.what << " " << i;
    }
}

// Streams that do not give the data their directory describes, stored with
// and without the cipher: cut short, longer or shorter than the data.
TEST(PackageFile, StreamsThatEndEarlyOrOverrunTheirDataAreRefused) {
    std::string data = Repeated(400);
    std::string deflated = PackageWriter::DeflateRaw(data);
    struct Case {
        const char* what;
        std::string stream;
        bool reads;
    } cases[] = {
        {"no stream", "", false},
        {"one byte of it", deflated.substr(0, 1), false},
        {"half of it", deflated.substr(0, deflated.size() / 2), false},
        {"three quarters of it", deflated.substr(0, deflated.size() * 3 / 4), false},
        {"a stream of more data", PackageWriter::DeflateRaw(data + "more"), false},
        {"a stream of less data", PackageWriter::DeflateRaw(data.substr(0, data.size() - 1)), false},
        {"the stream and other bytes", deflated + "other bytes", true},
        {"the stream without a final block", PackageWriter::DeflateRawUnfinished(data), true},
    };
    Fixture f;
    for (const Case& c : cases)
        for (std::uint16_t encryption : {0, 8}) {
            PackageWriter writer(Password);
            writer.Add(L"p\\a", "before");
            // The record takes its size and checksum from data, while c.stream is what gets
            // stored. The readable entries on both sides show that the stream does not disturb its
            // neighbours.
            writer.Add({L"p\\x", data, 8, encryption, std::nullopt, c.stream});
            writer.Add(L"p\\z", "after", 8, 8);
            PackageFile package(f.Write(writer.Build()), Password);
            ASSERT_EQ(package.Entries().size(), 3u) << c.what;
            EXPECT_EQ(Text(package.ReadEntry(0)), "before") << c.what;
            // The unfinished stream reads because all the data is in it and the checksum agrees.
            // The stream of more data starts with the right bytes and is still refused, since they
            // are not returned as a partial result.
            EXPECT_EQ(Text(package.ReadEntry(1)), c.reads ? data : "") << c.what << " " << encryption;
            EXPECT_EQ(Text(package.ReadEntry(2)), "after") << c.what;
        }
}

TEST(PackageCodec, MeasuringAStreamKeepsNothingAndCountsWhatInflatingGives) {
    std::string data = Repeated(3000);
    std::string deflated = PackageWriter::DeflateRaw(data);
    struct Case {
        const char* what;
        std::string stream;
    } cases[] = {
        {"a whole stream", deflated},
        {"a stream and other bytes", deflated + "other bytes"},
        {"a stream cut in half", deflated.substr(0, deflated.size() / 2)},
        {"a stream without a final block", PackageWriter::DeflateRawUnfinished(data)},
        {"one byte", deflated.substr(0, 1)},
        {"no stream", ""},
    };
    for (const Case& c : cases) {
        ByteBuffer input = Bytes(c.stream);
        // Inflating is the yardstick for measuring: on a cut stream both must stop at the same
        // byte, and on no stream both give size 0 and checksum 0.
        ByteBuffer inflated = InflateRaw(input);
        InflatedMeasure measure = MeasureRaw(input);
        EXPECT_EQ(measure.size, inflated.Size()) << c.what;
        EXPECT_EQ(measure.crc, Crc32(inflated.Data(), inflated.Size())) << c.what;
    }
    // Counting stops once the limit is passed.
    EXPECT_GT(MeasureRaw(Bytes(deflated), 100).size, 100);
    // The count moves on by up to a chunk at a time, so it can pass the limit of 100 by as much as
    // one chunk but no more.
    EXPECT_LE(MeasureRaw(Bytes(deflated), 100).size, 100 + InflateChunkSize);
}

// A size field that is 0 or wrong sends the stream through a measuring pass;
// the data then fills a block of just its size, and only when its checksum
// is the one expected.
TEST(PackageCodec, AStreamOfDoubtfulSizeFillsABlockOfJustItsSizeOnceItsChecksumHolds) {
    std::string data = Repeated(3000);
    std::string zeros(1 << 20, '\0');
    const std::uint32_t dataCrc = Crc32(data.data(), static_cast<int>(data.size()));
    const std::uint32_t zerosCrc = Crc32(zeros.data(), static_cast<int>(zeros.size()));
    struct Case {
        const char* what;
        std::string stream, data;
        std::uint32_t announced, expectedCrc;
    } cases[] = {
        {"no size", PackageWriter::DeflateRaw(data), data, 0, dataCrc},
        {"a size one short", PackageWriter::DeflateRaw(data), data, static_cast<std::uint32_t>(data.size() - 1), dataCrc},
        {"a size far over", PackageWriter::DeflateRaw(data), data, 0x7FFFFFFFu, dataCrc},
        {"a stream without a final block", PackageWriter::DeflateRawUnfinished(data), data,
         static_cast<std::uint32_t>(data.size()), dataCrc},
        // Exact, but more than ordinary data deflates to: measured first.
        {"zeros", PackageWriter::DeflateRaw(zeros), zeros, static_cast<std::uint32_t>(zeros.size()), zerosCrc},
        {"zeros announcing less", PackageWriter::DeflateRaw(zeros), zeros, 100, zerosCrc},
    };
    for (const Case& c : cases) {
        ByteBuffer input = Bytes(c.stream);
        std::uint32_t crc = 1;
        ByteBuffer inflated = InflateEntry(input, 8, c.announced, &crc, c.expectedCrc);
        EXPECT_EQ(Text(inflated), c.data) << c.what;
        // Equal capacity and size mean that no spare room from growing in steps is left in the
        // block.
        EXPECT_EQ(inflated.Capacity(), inflated.Size()) << c.what;
        EXPECT_EQ(crc, c.expectedCrc) << c.what;
        // Without an expected checksum the data is the same.
        EXPECT_EQ(Text(InflateEntry(input, 8, c.announced)), c.data) << c.what;
        // Set back to 1 so that the 0 expected below must have been written by the failing call.
        // The stream itself is sound; the expected checksum, off by one bit, is the sole reason
        // for the refusal.
        crc = 1;
        EXPECT_TRUE(InflateEntry(input, 8, c.announced, &crc, c.expectedCrc ^ 1).IsEmpty()) << c.what;
        EXPECT_EQ(crc, 0u) << c.what;
    }
}

// The block the reader keeps for stored bytes grows to the largest entry
// read, no further; a stored entry is handed out in it.
TEST(PackageFile, TheKeptBlockGrowsToTheLargestEntryReadAndNoFurther) {
    std::string data = Repeated(2000);
    std::string deflated = PackageWriter::DeflateRaw(data);
    // One byte longer than the deflated stream, so after entry 1 the kept block is just too small
    // and has to grow by the least possible amount.
    std::string larger(deflated.size() + 1, 'x');
    PackageWriter writer(Password);
    writer.Add(L"p\\small", "small").Add(L"p\\deflated", data, 8, 0).Add(L"p\\larger", larger);
    Fixture f;
    PackageFile package(f.Write(writer.Build()), Password);
    // The second pass shows that giving a block away with a stored entry leaves the reader able to
    // read all three again.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Text(package.ReadEntry(0)), "small");
        EXPECT_EQ(Text(package.ReadEntry(1)), data);
        ByteBuffer read = package.ReadEntry(2);
        EXPECT_EQ(Text(read), larger);
        // Growth by doubling, or by any rounding up, would leave a capacity above the size and
        // fail here.
        EXPECT_EQ(read.Capacity(), read.Size()) << pass;
    }
}

// Enciphered entries of every short length and some long odd ones, stored
// and deflated, read back exactly, and alike when read again.
TEST(PackageFile, EncipheredEntriesOfAnyLengthReadBackTheSameEachTime) {
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 40; ++n) lengths.push_back(n);
    // Lengths on and beside 256, beside 4096 and just past 65,536, where a step that works in
    // blocks of such sizes would have its joins.
    for (size_t n : {255u, 256u, 257u, 4095u, 4097u, 65537u}) lengths.push_back(n);
    PackageWriter writer(Password);
    std::vector<std::string> datas;
    for (size_t n : lengths) {
        std::string data;
        // 167 is odd, so the bytes run through all 256 values before they repeat, and n shifts
        // where they start. For n = 3 they begin 3, 170, 81, the last from 2 * 167 + 3 = 337 less
        // 256.
        for (size_t i = 0; i < n; ++i) data.push_back(static_cast<char>((i * 167 + n) & 0xFF));
        datas.push_back(data);
        writer.Add(L"p\\s" + std::to_wstring(n), data, 0, 8);
        writer.Add(L"p\\d" + std::to_wstring(n), data, 8, 8);
    }
    Fixture f;
    PackageFile package(f.Write(writer.Build()), Password);
    // Each length adds two entries, the stored one at 2 * i and the deflated one at 2 * i + 1; the
    // 47 lengths make 94. The reads below rely on this order.
    ASSERT_EQ(package.Entries().size(), 2 * lengths.size());
    // A second pass would differ if anything left over from deciphering one entry were carried
    // into a later read.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < lengths.size(); ++i) {
            // No data is an empty result, as every failure is.
            EXPECT_EQ(Text(package.ReadEntry(static_cast<int>(2 * i))), datas[i]) << lengths[i] << " " << pass;
            EXPECT_EQ(Text(package.ReadEntry(static_cast<int>(2 * i + 1))), datas[i]) << lengths[i] << " " << pass;
        }
}
