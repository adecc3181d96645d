#include "Source/Application.h"

#include <algorithm>
#include <mutex>

#include "Framework/Gui/MessageLoop.h"
#include "Framework/IO/FolderListing.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/Text/Text.h"
#include "Framework/Threading/Mutex.h"
#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/Common/SpeechInput.h"
#include "Source/FatalExit.h"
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
// How often a close that waits for the frames looks whether an error met
// in their last frame holds them in its box.
constexpr int StopSliceMs = 50;
}  // namespace

static void SaveLoadedCharacters() {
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

void WriteLoadedCharactersOnce() {
    static std::mutex writer;
    static bool written = false;
    std::lock_guard<std::mutex> lock(writer);
    if (written) return;
    SaveLoadedCharacters();
    written = true;
}

// An error met in the frames' last frame holds them in its box: the end is
// then the fatal exit's.
static void StopFramesAndWrite(MainThread& frames) {
    while (!frames.JoinServingMessages(StopSliceMs)) YieldToFatalExit();
    YieldToFatalExit();
    WriteLoadedCharactersOnce();
}

bool StopFramesAndSave(Marl::Threading::Thread& frames, int boundMs, const std::function<void()>& save) {
    if (!frames.JoinServingMessages(boundMs)) return false;
    save();
    return true;
}

MainThread* StartApplication(const Vorn::Common::AppInfo& info, bool& started) {
    // The name table is complete before any script runs or thread starts.
    Vorn::Builtins::RegisterBuiltinFamilies();
    auto* mainThread = new MainThread();
    InstallFatalExit(mainThread);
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
        // While the Error box is up, the end of the session is the fatal
        // exit's, also when the error comes in the frames' last frame.
        Vorn::GameComponent::SetSessionEndHandler([mainThread] {
            YieldToFatalExit();
            StopFramesAndSave(*mainThread, SessionEndBoundMs, WriteLoadedCharactersOnce);
            YieldToFatalExit();
        });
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
    // A fatal error from here on finds no frames to stop.
    InstallFatalExit(nullptr);
    // The main character is a child of the desktop object and goes with
    // the other characters.
    delete mainThread;
    Vorn::GameComponent::MainObjectInstance = nullptr;
}

}  // namespace Vorn
