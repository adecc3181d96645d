#include "Source/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/IO/FolderListing.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/Text/Text.h"
#include "Framework/Threading/Event.h"
#include "Framework/Threading/EscapedException.h"
#include "Framework/Threading/Mutex.h"
#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/Common/SpeechInput.h"
#include "Source/Common/FatalError.h"
#include "Source/GameComponent/CharacterRegistry.h"
#include "Source/GameComponent/MainObject.h"
#include "Source/GameComponent/ProcessManager.h"
#include "Source/GameComponent/SavedParameters.h"
#include "Source/GameComponent/ViewObject.h"

namespace Vorn {

using Vorn::Common::MainThread;

namespace {
// Windows waits a few seconds for a window's answer before it ends the
// session on its own.
constexpr int SessionEndBoundMs = 2000;
// How long an error met outside the frame thread waits for the frames to
// stop before it saves.
constexpr int FatalStopBoundMs = 2000;

MainThread* runningFrames = nullptr;
// User-interface thread only.
bool valuesWritten = false;
std::atomic<bool> fatalExitBegun{false};
thread_local bool fatalExitHere = false;

// An error met while this thread's own error box is up: the box's message
// loop reached one of the thread's windows. It unwinds to that window's
// procedure, whose handler lets it go.
struct FatalExitUnderWay {};

// A script or data error, or any exception that escaped a thread's work:
// the box, then the values of every fully loaded character, then the end.
// Nothing of the object tree is destroyed on the way out: a half-built
// character may be in it, and its windows belong to the user-interface
// thread.
class FatalExit : public Vorn::Common::FatalErrorHandler {
public:
    [[noreturn]] void Fail(const std::wstring& message) override {
        if (fatalExitBegun.exchange(true)) {
            if (fatalExitHere) throw FatalExitUnderWay{};
            // Another thread's error ends the program; this one waits for it.
            Marl::Threading::Event never;
            for (;;) never.Wait(-1);
        }
        fatalExitHere = true;
        // The frames' scripts change the values: they stop first.
        bool stopped = runningFrames == nullptr || MainThread::IsFrameThread() ||
                       runningFrames->JoinServingMessages(FatalStopBoundMs);
        Marl::Gui::ShowMessageBox(message, L"Error", Marl::Gui::MessageBoxStopIcon);
        if (stopped) SaveLoadedCharacters();
        std::_Exit(0);
    }
};
FatalExit fatalExit;

void EndForEscapedException(std::exception_ptr escaped) {
    // This thread's own error box is up: the program ends with it.
    if (fatalExitHere) return;
    Vorn::Common::ShowFatalErrorFor(escaped);
}
}  // namespace

void SaveLoadedCharacters() {
    for (Vorn::GameComponent::CharacterObject* character :
         Vorn::GameComponent::CharacterRegistry::Instance().Characters()) {
        if (!character->IsLoaded()) continue;
        // One character's values that cannot be written keep no other's
        // from being written.
        try {
            character->SaveParams();
        } catch (...) {
        }
    }
}

// Once the frames have stopped nothing changes the values: they are
// written once.
static void StopFramesAndWrite(MainThread& frames) {
    frames.JoinServingMessages(-1);
    if (valuesWritten) return;
    SaveLoadedCharacters();
    valuesWritten = true;
}

bool StopFramesAndSave(Marl::Threading::Thread& frames, int boundMs, const std::function<void()>& save) {
    if (!frames.JoinServingMessages(boundMs)) return false;
    save();
    return true;
}

MainThread* StartApplication(const Vorn::Common::AppInfo& info, bool& started) {
    // The name table is complete before any script runs or thread starts.
    Vorn::Builtins::RegisterBuiltinFamilies();
    Vorn::Common::SetFatalErrorHandler(&fatalExit);
    Marl::Threading::SetEscapedExceptionHandler(&EndForEscapedException);
    auto* mainThread = new MainThread();
    runningFrames = mainThread;
    Vorn::Common::PublishAppInfo(info);
    Vorn::Common::StartSpeechInput();
    if (Vorn::GameComponent::MainObjectInstance == nullptr)
        Vorn::GameComponent::MainObjectInstance = new Vorn::GameComponent::MainObject();
    started = CheckStartup();
    if (started) {
        // Only the instance that runs: another one may be saving.
        Vorn::GameComponent::SavedParameters::ClearStaleTemporaryFiles();
        // Only a started program saves, however it ends: a refused one would
        // write the values it read over those of the instance that runs.
        Vorn::GameComponent::MainObjectInstance->SetCloseHandler([mainThread] { StopFramesAndWrite(*mainThread); });
        // Nothing else saves when the system ends the program with the session.
        Vorn::GameComponent::SetSessionEndHandler(
            [mainThread] { StopFramesAndSave(*mainThread, SessionEndBoundMs, SaveLoadedCharacters); });
        mainThread->LoadCharacters();
    } else {
        Marl::Gui::PostQuit(0);
        Marl::Gui::MessageLoopActive = false;
    }
    return mainThread;
}

static void Refuse(const std::wstring& text) { Marl::Gui::ShowMessageBox(text, L"エラー", Marl::Gui::MessageBoxOk); }

bool CheckStartup() {
    // Serialises two instances starting at once: the second waits here until
    // the first has finished its checks.
    Marl::Threading::Mutex mutex;
    mutex.Create(Vorn::Common::MutexName());
    mutex.Wait();

    if (ListDataEntries(Marl::System::ApplicationDirectory() + L"\\Data").empty()) {
        Refuse(L"データが見つかりません。");
        return false;
    }
    Marl::Gui::WindowTitleList titles;
    auto count = [&titles](const std::wstring& title) { return std::count(titles.begin(), titles.end(), title); };
    if (count(Vorn::Common::MainWindowTitle()) > 1) {
        Refuse(L"多重起動はできません");
        return false;
    }
    if (count(Vorn::Common::ObjectWindowTitle()) > Vorn::Common::MaxCharacters) {
        Refuse(L"キャラクターの起動数は" + Marl::Text::IntToString(Vorn::Common::MaxCharacters) + L"体までです");
        return false;
    }
    return true;
}

std::vector<std::wstring> ListDataEntries(const std::wstring& folder) {
    std::vector<std::wstring> names;
    for (const Marl::IO::FolderEntry& entry : Marl::IO::ListFolder(folder)) {
        std::wstring name;
        if (entry.isDirectory)
            name = entry.name;
        else if (Marl::Text::ExtensionOfPath(entry.name) == L".vrn")
            name = Marl::Text::StemOfPath(entry.name);
        else
            continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (names.size() > static_cast<size_t>(Vorn::Common::MaxCharacters)) names.resize(Vorn::Common::MaxCharacters);
    return names;
}

void StopApplication(MainThread* mainThread, bool started) {
    // Frames may still be running (a refused start, a window destroyed from
    // outside): stop them before anything they reach is saved or destroyed.
    Vorn::GameComponent::SetSessionEndHandler(nullptr);
    Vorn::Common::StopSpeechInput();
    // Written before the rest of tear-down, which takes seconds under Wine:
    // a kill or a log-off in that time would keep only the old values. A
    // refused start writes nothing over the values of the instance that runs.
    if (started)
        StopFramesAndWrite(*mainThread);
    else
        mainThread->JoinServingMessages(-1);
    delete Vorn::GameComponent::ProcessManagerInstance;
    Vorn::GameComponent::ProcessManagerInstance = nullptr;
    // The main character is a child of the desktop object and goes with
    // the other characters.
    delete mainThread;
    runningFrames = nullptr;
    Vorn::GameComponent::MainObjectInstance = nullptr;
}

}  // namespace Vorn
