#include "Framework/IO/AssetStore.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "Framework/Graphics/AnimatedCursorBytes.h"
#include "Framework/Graphics/CursorBytes.h"
#include "Framework/Graphics/FontResource.h"
#include "Framework/Graphics/HostileCursorFiles.h"
#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/TgaBytes.h"
#include "Framework/Media/WaveBytes.h"
#include "Framework/Media/WaveData.h"
#include "Framework/Text/Text.h"
#include "Framework/Text/TextCache.h"
#include "support/PackageWriter.h"
#include "support/TempFolder.h"

using namespace Marl;
using TestSupport::PackageWriter;

namespace {

// The package writer and the store are given the same password, so that the store can read what a
// test wrote.
const std::wstring Password = LANTERNMOTH_PACKAGE_PASSWORD;

// A 1 x 1 32-bit TGA of one colour.
std::string Tga(std::uint32_t argb) {
    TestSupport::TgaBytes t;
    // TGA keeps a pixel as blue, green, red, alpha, lowest byte first: 0xFF123456 is written as 56
    // 34 12 FF.
    t.pixels = {static_cast<char>(argb & 0xFF), static_cast<char>((argb >> 8) & 0xFF),
                static_cast<char>((argb >> 16) & 0xFF), static_cast<char>(argb >> 24)};
    return t.Build();
}

// Files by what they are, as the hostile cursor tables give them.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;

// Answers 0 for a missing or null image. The test colours have alpha 0xFF, so 0 can't be mistaken
// for one of them.
std::uint32_t Colour(Graphics::Image32* image) { return image && !image->IsNull() ? image->Pixels()[0] : 0; }

struct Tree {
    TestSupport::TempFolder folder;
    std::wstring Base() const { return folder / L"Data\\ch"; }
    void Package(const std::wstring& relative, PackageWriter& writer) const {
        folder.WriteFile(relative, writer.Build());
    }
    // Each file by its index and the ending: "0.cur", "1.cur" and so on.
    void WriteNumbered(const NamedFiles& files, const std::wstring& ending) const {
        for (std::size_t i = 0; i < files.size(); ++i)
            folder.WriteFile(L"Data\\ch\\" + std::to_wstring(i) + ending, files[i].second);
    }
};

// None of the files WriteNumbered wrote gives a cursor.
void ExpectNoCursors(IO::AssetStore& store, const NamedFiles& files, const std::wstring& ending) {
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(store.GetCursor(std::to_wstring(i) + ending), nullptr) << files[i].first;
}

}  // namespace

TEST(AssetStore, AFileOnDiskWinsOverAPackageEntry) {
    Tree t;
    t.folder.WriteFile(L"Data\\ch\\a.tga", Tga(0xFFFF0000u));
    PackageWriter base(Password);
    base.Add(L"ch\\a.tga", Tga(0xFF0000FFu)).Add(L"ch\\b.tga", Tga(0xFF00FF00u), 8, 8);
    t.Package(L"Data\\ch.vrn", base);
    // The extra backslashes at the end are dropped, as the BaseFolder check shows.
    IO::AssetStore store(t.Base() + L"\\\\", Password);
    EXPECT_EQ(store.BaseFolder(), t.Base());
    EXPECT_TRUE(store.HasPackage(t.Base()));
    EXPECT_EQ(Colour(store.GetImage(L"a.tga")), 0xFFFF0000u);
    EXPECT_EQ(Colour(store.GetImage(L"b.tga")), 0xFF00FF00u);
    // Package entry names are compared exactly (the disk is the file system's business).
    EXPECT_EQ(store.GetImage(L"B.tga"), nullptr);
    EXPECT_EQ(store.GetImage(L""), nullptr);
}

TEST(AssetStore, APackageOnlyCharacterServesItsEntries) {
    Tree t;
    PackageWriter base(Password);
    base.Add(L"ch\\a.tga", Tga(0xFF123456u), 8, 0)
        .Add(L"ch\\s.wav", TestSupport::WaveBytes{}.Build())
        .Add(L"ch\\s.mp3", TestSupport::WaveBytes{}.Build())
        .Add(L"ch\\x.func", "line one\r\nline two\r\n")
        .Add(L"ch\\c.cur", TestSupport::CursorBytes{}.Build() /* 8 x 8, 32-bit, no rows: refused */)
        .Add(L"ch\\ok.cur", TestSupport::CursorBytes::Filled('\x7F').Build());
    t.Package(L"Data\\ch.vrn", base);
    IO::AssetStore store(t.Base(), Password);
    EXPECT_EQ(Colour(store.GetImage(L"a.tga")), 0xFF123456u);
    ASSERT_NE(store.GetSound(L"s.wav"), nullptr);
    EXPECT_TRUE(store.GetSound(L"s.wav")->IsLoaded());
    EXPECT_EQ(store.GetSound(L"s.mp3"), nullptr);
    Text::LineList* lines = store.GetTextLines(L"x.func");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[1], L"line two");
    EXPECT_EQ(store.GetCursor(L"c.cur"), nullptr);
    HCURSOR cursor = store.GetCursor(L"ok.cur");
    EXPECT_NE(cursor, nullptr);
    EXPECT_EQ(store.GetCursor(L"ok.cur"), cursor);
}

TEST(AssetStore, PackagesOfEnclosingFoldersUpToTheBaseFolderOnly) {
    Tree t;
    t.folder.MakeFolder(L"Data\\ch\\img");
    PackageWriter img(Password);
    // Entry names begin with the package's own folder name, so img\a.tga in Data\ch\img.vrn serves
    // Data\ch\img\a.tga.
    img.Add(L"img\\a.tga", Tga(0xFF010101u));
    t.Package(L"Data\\ch\\img.vrn", img);
    PackageWriter deep(Password);
    // The folder img\deep doesn't exist on disk; its package alone makes b.tga available.
    deep.Add(L"deep\\b.tga", Tga(0xFF020202u));
    t.Package(L"Data\\ch\\img\\deep.vrn", deep);
    PackageWriter base(Password);
    base.Add(L"ch\\img\\c.tga", Tga(0xFF030303u)).Add(L"ch\\img\\deep\\d.tga", Tga(0xFF040404u));
    t.Package(L"Data\\ch.vrn", base);
    PackageWriter above(Password);
    above.Add(L"Data\\ch\\e.tga", Tga(0xFF050505u));
    t.Package(L"Data.vrn", above);

    IO::AssetStore store(t.Base(), Password);
    EXPECT_EQ(Colour(store.GetImage(L"img\\a.tga")), 0xFF010101u);
    EXPECT_EQ(Colour(store.GetImage(L"img\\deep\\b.tga")), 0xFF020202u);
    EXPECT_EQ(Colour(store.GetImage(L"img\\c.tga")), 0xFF030303u);
    // Neither deep.vrn nor img.vrn holds d.tga, so the search has to climb two levels to ch.vrn.
    EXPECT_EQ(Colour(store.GetImage(L"img\\deep\\d.tga")), 0xFF040404u);
    // The entry exists, but only in Data.vrn, which lies above the base folder and is not
    // consulted.
    EXPECT_EQ(store.GetImage(L"e.tga"), nullptr);
    EXPECT_EQ(store.GetImage(L"img\\nowhere.tga"), nullptr);
    EXPECT_FALSE(store.HasPackage(t.folder / L"Data"));
    EXPECT_TRUE(store.HasPackage(t.Base() + L"\\img"));
    // The three are deep.vrn, img.vrn and ch.vrn. Lookups that found nothing add no further
    // packages to the count.
    EXPECT_EQ(store.PackageCount(), 3);
    // A path that climbs out of the base folder gives an empty buffer.
    EXPECT_EQ(store.ReadAssetFile(t.Base() + L"\\..\\..\\..\\x.tga").Size(), 0);
}

TEST(AssetStore, TheFirstCachedObjectStays) {
    Tree t;
    t.folder.WriteFile(L"Data\\ch\\a.tga", Tga(0xFFFF0000u));
    t.folder.WriteFile(L"Data\\ch\\s.WAV", TestSupport::WaveBytes{}.Build());
    t.folder.WriteFile(L"Data\\ch\\bad.tga", "not an image");
    t.folder.WriteFile(L"Data\\ch\\empty.txt", "");
    IO::AssetStore store(t.Base(), Password);
    Graphics::Image32* first = store.GetImage(L"a.tga");
    ASSERT_NE(first, nullptr);
    t.folder.WriteFile(L"Data\\ch\\a.tga", Tga(0xFF0000FFu));
    // Rewriting the file has no effect on a name already cached: the pointer and the red pixel
    // both stay.
    EXPECT_EQ(store.GetImage(L"a.tga"), first);
    EXPECT_EQ(Colour(first), 0xFFFF0000u);
    // The upper-case extension is accepted as a sound too.
    Media::WaveData* sound = store.GetSound(L"s.WAV");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(store.GetSound(L"s.WAV"), sound);
    EXPECT_EQ(store.GetImage(L"bad.tga"), nullptr);
    // A failure is not remembered: the next request searches again.
    t.folder.WriteFile(L"Data\\ch\\bad.tga", Tga(0xFF00FF00u));
    EXPECT_EQ(Colour(store.GetImage(L"bad.tga")), 0xFF00FF00u);
    Text::LineList* empty = store.GetTextLines(L"empty.txt");
    // An empty file is a success with an empty list, distinct from the null that stands for
    // failure, and it is cached like other lists.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(store.GetTextLines(L"empty.txt"), empty);
    store.TextCache().Clear();
    EXPECT_EQ(store.TextCache().Count(), 0);
}

TEST(AssetStore, CursorsLoadFromDiskAndStayCached) {
    Tree t;
    TestSupport::CursorBytes c;
    c.width = 32;
    // The height in a cursor file covers colour rows and mask rows together, so 64 stands for a
    // cursor 32 pixels high.
    c.height = 64;
    c.colourRows.assign(32 * 32 * 4, '\x7F');
    c.maskRows.assign(32 * 4, '\0');
    t.folder.WriteFile(L"Data\\ch\\a.cur", c.Build());
    t.folder.WriteFile(L"Data\\ch\\bad.cur", "junk");
    IO::AssetStore store(t.Base(), Password);
    HCURSOR cursor = store.GetCursor(L"a.cur");
    EXPECT_NE(cursor, nullptr);
    EXPECT_EQ(store.GetCursor(L"a.cur"), cursor);
    EXPECT_EQ(store.GetCursor(L"bad.cur"), nullptr);
    EXPECT_EQ(store.GetCursor(L"none.cur"), nullptr);
}

// An animated cursor on disk is checked before the system reads it.
TEST(AssetStore, AnimatedCursorsOnDiskAreCheckedFirst) {
    Tree t;
    const NamedFiles hostile = TestSupport::HostileAnimatedCursors();
    t.WriteNumbered(hostile, L".ani");
    t.folder.WriteFile(L"Data\\ch\\good.ani", TestSupport::AnimatedCursorBytes::WithFrames(3).Build());
    IO::AssetStore store(t.Base(), Password);
    ExpectNoCursors(store, hostile, L".ani");
    EXPECT_NE(store.GetCursor(L"good.ani"), nullptr);
}

// So is a cursor file on disk: only one whose first image this program
// reads reaches the system.
TEST(AssetStore, CursorFilesOnDiskAreCheckedFirst) {
    Tree t;
    const NamedFiles hostile = TestSupport::HostileCursorFiles();
    t.WriteNumbered(hostile, L".cur");
    IO::AssetStore store(t.Base(), Password);
    ExpectNoCursors(store, hostile, L".cur");
}

TEST(AssetStore, ReadsFromAPackageAndClosesItsFileAgain) {
    Tree t;
    PackageWriter base(Password);
    base.Add(L"ch\\a.txt", "alpha");
    t.Package(L"Data\\ch.vrn", base);
    IO::AssetStore store(t.Base(), Password);
    IO::ByteBuffer found = store.ReadAssetFile(t.Base() + L"\\a.txt");
    // The string is built with an explicit length, because the bytes carry no terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(found.Data()), found.Size()), "alpha");
    EXPECT_TRUE(store.ReadAssetFile(t.Base() + L"\\b.txt").IsEmpty());
    // The package can be replaced while the store lives: nothing holds it open.
    EXPECT_TRUE(DeleteFileW((t.Base() + L".vrn").c_str()));
}

TEST(AssetStore, FontsRegisterOncePerFontName) {
    Tree t;
    t.folder.WriteFile(L"Data\\ch\\f.ttf", "not really a font");
    t.folder.WriteFile(L"Data\\ch\\a.txt", "text");
    PackageWriter base(Password);
    base.Add(L"ch\\g.otf", "not really a font either");
    t.Package(L"Data\\ch.vrn", base);
    IO::AssetStore store(t.Base(), Password);
    // The file exists, but its extension is not a font's, so nothing is recorded.
    store.LoadFont(L"a.txt");
    EXPECT_FALSE(store.HasFont(L"a.txt"));
    // The content is no real font, so HasFont reports that the name was taken on, not that Windows
    // could use the font. The repeated call must do no harm.
    store.LoadFont(L"f.ttf");
    store.LoadFont(L"f.ttf");
    EXPECT_TRUE(store.HasFont(L"f.ttf"));
    store.LoadFont(L"g.otf");
    EXPECT_TRUE(store.HasFont(L"g.otf"));
    store.LoadFont(L"missing.ttf");
    EXPECT_FALSE(store.HasFont(L"missing.ttf"));
    // The extension is matched without regard to case.
    EXPECT_EQ(Graphics::FontFileTypeIndex(L"x.TTC"), 3);
    EXPECT_EQ(Graphics::FontFileTypeIndex(L"x.txt"), 9);
}

TEST(AssetStore, ListsFolderAndPackageNamesOnce) {
    Tree t;
    t.folder.WriteFile(L"Data\\ch\\x.func", "x");
    PackageWriter sub(Password);
    sub.Add(L"p\\y.func", "y");
    t.Package(L"Data\\ch\\sub\\p.vrn", sub);
    PackageWriter base(Password);
    base.Add(L"ch\\z.func", "z").Add(L"ch\\x.func", "x2");
    t.Package(L"Data\\ch.vrn", base);
    IO::AssetStore store(t.Base(), Password);
    // x.func is both on disk and in ch.vrn but appears once. The file sub\p.vrn is listed beside
    // the entry it contains.
    EXPECT_EQ(store.ListFiles(L""), (std::vector<std::wstring>{L"x.func", L"sub\\p.vrn", L"sub\\p\\y.func", L"z.func"}));
    // The given folder's names come first. The entries of ch.vrn follow although they lie outside
    // sub, in the order they were added: z.func, then x.func.
    EXPECT_EQ(store.ListFiles(L"sub\\"),
              (std::vector<std::wstring>{L"sub\\p.vrn", L"sub\\p\\y.func", L"z.func", L"x.func"}));
}
