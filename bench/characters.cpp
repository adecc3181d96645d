// The frame loop with 1, 16 and 255 moths of the sample (its definitions and
// picture, one Data entry each, spread over the desktop): frames a second,
// the longest gap between two frames, the frame thread's processor time per
// frame and the whole program's share of one core, while the user-interface
// thread serves the frame thread's window calls as the program does.
// Goal: 255 characters at a steady 30 frames a second under 20% of a core.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Framework/IO/ByteBuffer.h"
#include "Framework/Text/Text.h"
#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/Common/MainThread.h"
#include "Source/GameComponent/CharacterObject.h"
#include "Source/GameComponent/DesktopObject.h"
#include "Source/GameComponent/StoreLocation.h"
#include "support/RemoveTree.h"
#include "BenchTime.h"

using BenchTime::ProcessSeconds;
using BenchTime::ThreadSeconds;
using BenchTime::WallSeconds;

namespace {

// Counts frames and the longest gap between two, from the frame thread.
class FrameWatch : public Vorn::Common::FrameObserver {
public:
    void OnFrame() override {
        double t = WallSeconds();
        ++seen;
        // Only the thread itself reads its own times reliably under Wine.
        threadSeconds = ThreadSeconds(GetCurrentThread());
        if (measuring) {
            ++frames;
            if (last > 0.0) worstGap = std::max(worstGap.load(), t - last);
        }
        last = t;
    }
    void Begin() {
        frames = 0;
        worstGap = 0.0;
        last = 0.0;
        measuring = true;
    }
    std::atomic<int> seen{0};
    std::atomic<double> threadSeconds{0.0};
    std::atomic<bool> measuring{false};
    std::atomic<int> frames{0};
    std::atomic<double> worstGap{0.0};
    std::atomic<double> last{0.0};
};

// Keeps the saved values of the moths out of the program's own folder.
class BenchStore : public Vorn::GameComponent::StoreLocation {
public:
    explicit BenchStore(std::wstring folder) : folder_(std::move(folder)) {}
    std::wstring ProgramFolder() override { return folder_; }
    std::wstring UserFolder() override { return folder_; }
    bool CanCreateFilesIn(const std::wstring&) override { return true; }

private:
    std::wstring folder_;
};

std::wstring SampleMothFolder() {
    // The source file's own path, as Wine shows the build machine's root.
    const std::string file = __FILE__;
    std::wstring source(file.begin(), file.end());
    std::replace(source.begin(), source.end(), L'/', L'\\');
    std::wstring bench = source.substr(0, source.find_last_of(L'\\'));
    if (!bench.empty() && bench[0] == L'\\') bench = L"Z:" + bench;
    return bench + L"\\..\\sample\\Data\\Moth";
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

void PumpFor(double seconds) {
    double end = WallSeconds() + seconds;
    for (double left; (left = end - WallSeconds()) > 0.0;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left * 1000.0) + 1, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
}

// Every file of the sample entry but its definitions, which each copy
// rewrites: a picture or sound it names and misses would end the program.
void CopySampleFiles(const std::wstring& from, const std::wstring& to) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((from + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == L"moth.func") continue;
        CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

// The counts to run may be named on the command line (default 1, 16, 255);
// "still" first gives moths whose flutter has one picture only, so that no
// frame after the first repaints a window.
int main(int argc, char** argv) {
    std::vector<int> counts;
    bool still = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "still")
            still = true;
        else
            counts.push_back(std::clamp(std::atoi(argv[i]), 1, 255));
    }
    if (counts.empty()) counts = {1, 16, 255};
    std::sort(counts.begin(), counts.end());
    // The moth's scripts call built-ins, as in the program.
    Vorn::Builtins::RegisterBuiltinFamilies();
    const std::wstring sample = SampleMothFolder();
    Marl::IO::ByteBuffer definitions;
    if (!definitions.ReadFile(sample + L"\\moth.func")) {
        std::fprintf(stderr, "the sample moth is missing\n");
        return 1;
    }
    const std::string mothText(reinterpret_cast<const char*>(definitions.Data()), definitions.Size());

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring root = std::wstring(temp) + L"lanternmoth-bench-characters-" +
                              Marl::Text::IntToString(static_cast<int>(GetCurrentProcessId()));
    const std::wstring data = root + L"\\Data";
    CreateDirectoryW(root.c_str(), nullptr);
    CreateDirectoryW(data.c_str(), nullptr);
    BenchStore store(root);
    Vorn::GameComponent::SetStoreLocation(&store);

    // One entry a moth: its own ObjectID, a place of its own on a grid.
    const int most = 255;
    for (int i = 0; i < most; ++i) {
        std::wstring entry = data + L"\\moth" + Marl::Text::IntToString(i);
        CreateDirectoryW(entry.c_str(), nullptr);
        CopySampleFiles(sample, entry);
        std::string text = Replace(mothText, "ObjectID = \"moth\"", "ObjectID = \"moth" + std::to_string(i) + "\"");
        text = Replace(text, "PosX = 400", "PosX = " + std::to_string(64 + (i % 16) * 56));
        text = Replace(text, "PosY = 300", "PosY = " + std::to_string(64 + (i / 16) * 40));
        if (still) text = Replace(text, "128, 0, 0, 0, 8, \"\", \"\"", "");
        Marl::IO::ByteBuffer bytes;
        bytes.Resize(static_cast<int>(text.size()));
        std::copy(text.begin(), text.end(), reinterpret_cast<char*>(bytes.Data()));
        bytes.WriteFile(entry + L"\\moth.func");
    }

    FrameWatch watch;
    Vorn::Common::SetFrameObserver(&watch);
    Vorn::Common::MainThread frames;
    Vorn::GameComponent::DesktopObject& desktop = Vorn::GameComponent::DesktopObject::Instance();
    std::printf("characters  warm-up s  frames/s  worst gap ms  frame-thread cpu ms/frame  process cpu %% of a core"
                "  (goal 30 frames/s, under 20%% of a core)\n");
    for (int count : counts) {
        std::vector<Vorn::GameComponent::CharacterObject*> moths;
        for (int i = 0; i < count; ++i)
            moths.push_back(new Vorn::GameComponent::CharacterObject(&desktop, L"moth" + Marl::Text::IntToString(i), data));
        for (auto* moth : moths) moth->Start();
        const double startedAt = WallSeconds();
        if (!frames.Start()) return 1;
        // The first frames show every window and start every order; the
        // figures are taken once the frames come at their pace.
        double warmUp = 0.0;
        for (int before = watch.seen; warmUp < 120.0; before = watch.seen) {
            PumpFor(0.5);
            warmUp = WallSeconds() - startedAt;
            if (watch.seen - before >= 14) break;
        }
        watch.Begin();
        const double wallBefore = WallSeconds();
        const double processBefore = ProcessSeconds();
        const double threadBefore = watch.threadSeconds;
        // At least 5 s, and until both processor clocks have moved more
        // than a hundred of their steps (120 s at most).
        double wall = 0.0, process = 0.0, frameThread = 0.0;
        do {
            PumpFor(1.0);
            wall = WallSeconds() - wallBefore;
            process = ProcessSeconds() - processBefore;
            frameThread = watch.threadSeconds - threadBefore;
        } while (wall < 5.0 ||
                 ((process <= BenchTime::ProcessorSpan || frameThread <= BenchTime::ProcessorSpan) && wall < 120.0));
        const int counted = watch.frames;
        watch.measuring = false;
        frames.JoinServingMessages(-1);
        const double rate = counted / wall, share = process * 100.0 / wall;
        std::printf("%10d  %9.1f  %8.2f  %12.1f  %25.3f  %24.1f  %s%s\n", count, warmUp, rate,
                    watch.worstGap * 1000.0, counted > 0 ? frameThread * 1000.0 / counted : 0.0, share,
                    rate >= 29.7 && share < 20.0 ? "met" : "NOT met",
                    frameThread <= BenchTime::ProcessorSpan ? " (frame-thread time coarse)" : "");
        std::fflush(stdout);
        desktop.DeleteChildren();
    }
    Vorn::Common::SetFrameObserver(nullptr);
    TestSupport::RemoveTree(root);
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
