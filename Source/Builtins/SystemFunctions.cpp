/*
 * Gives scripts their commands for the desktop and the machine. Each built-in takes the engine,
 * reads its arguments if it has some, calls the framework and answers with a value made by the
 * engine. Commands that have nothing to report still answer false or 0, so for them the result
 * says nothing about success. Shutdown and restart only store an action and then go through
 * RequestProgramExit, which shares the ExitRequested flag with the main loop. The start-up
 * functions all work on the one path that StartupShortcutPath builds.
 */
#include "Source/Builtins/SystemFunctions.h"

#include <atomic>

#include "Framework/IO/FileHandle.h"
#include "Framework/Media/SystemAudio.h"
#include "Framework/Media/SystemAudioVolume.h"
#include "Framework/System/ApplicationDirectory.h"
#include "Framework/System/Desktop.h"
#include "Framework/System/FileVersionInfo.h"
#include "Framework/System/ProcessInfo.h"
#include "Framework/System/SendKeys.h"
#include "Framework/System/Shortcut.h"
#include "Framework/System/Shutdown.h"
#include "Framework/System/SystemCommands.h"
#include "Framework/Text/Text.h"
#include "Source/Common/MainThread.h"
#include "Source/GameComponent/CharacterObject.h"
#include "Source/GameComponent/CharacterRegistry.h"
#include "Source/Interpreter/BuiltinArguments.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Builtins {

using Interpreter::BuiltinArguments;
using Interpreter::ScriptEngine;
using Interpreter::Value;

namespace {

// Only places the request: the characters end on their own, and the main loop waits until the
// registry reports that all have ended.
void AskEveryRegistered() {
    for (GameComponent::CharacterObject* character : GameComponent::CharacterRegistry::Instance().Characters())
        character->RequestExit();
}

// Never null, because SetEndEveryCharacter puts the default in place of a null pointer;
// RequestProgramExit can therefore call it untested.
std::atomic<EndEveryCharacter> endEveryCharacter{&AskEveryRegistered};

// EWX_SHUTDOWN and EWX_REBOOT.
constexpr int ShutdownAction = 1;
constexpr int RebootAction = 2;

Value* DisplayOn(ScriptEngine& engine) {
    Marl::System::WakeDisplay();
    return engine.MakeBoolValue(false);
}

Value* DisplayOff(ScriptEngine& engine) {
    Marl::System::PowerOffDisplay();
    return engine.MakeBoolValue(false);
}

// The shortcut starts the running program with no arguments and with the application directory as
// its working directory. The answer is false even when the link was made; scripts learn the
// outcome from IsStartupRegistered.
Value* RegisterStartup(ScriptEngine& engine) {
    const std::wstring link = StartupShortcutPath();
    if (!link.empty())
        Marl::System::CreateShortcut(link, Marl::System::ProcessModulePath(nullptr), L"",
                                     Marl::System::ApplicationDirectory());
    return engine.MakeBoolValue(false);
}

Value* UnregisterStartup(ScriptEngine& engine) {
    const std::wstring link = StartupShortcutPath();
    if (!link.empty()) Marl::System::DeleteFileAt(link);
    return engine.MakeBoolValue(false);
}

// Tests only that the link file exists, not where it points. The link is named after the program
// file, so a renamed program no longer finds the link made under its old name.
Value* IsStartupRegistered(ScriptEngine& engine) {
    const std::wstring link = StartupShortcutPath();
    return engine.MakeBoolValue(!link.empty() && Marl::IO::FileExists(link));
}

// Every volume call is preceded by the process-wide audio object.
void TouchSystemAudio() { (void)Marl::Media::SystemAudio::Instance(); }

Value* GetMasterVolume(ScriptEngine& engine) {
    TouchSystemAudio();
    return engine.MakeNumValue(Marl::Media::GetMasterVolume());
}

// The answer is whether the volume was set.
Value* SetMasterVolume(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"SetMasterVolume");
    // Without an argument the volume stays as it is and the answer is false, the same as for a
    // failed change.
    if (args.None()) return engine.MakeBoolValue(false);
    // The level is handed on as the script gave it; no range is enforced here.
    const double level = args.Number();
    TouchSystemAudio();
    return engine.MakeBoolValue(Marl::Media::SetMasterVolume(level));
}

Value* IsMasterMuted(ScriptEngine& engine) {
    TouchSystemAudio();
    bool muted = false;
    // A failed query counts as not muted. The variable is reset because the call may have written
    // to it before failing.
    if (!Marl::Media::GetMasterMute(&muted)) muted = false;
    return engine.MakeBoolValue(muted);
}

// Like SetMasterVolume, this and MasterUnmute answer whether the change was made, not the new mute
// state.
Value* MasterMute(ScriptEngine& engine) {
    TouchSystemAudio();
    return engine.MakeBoolValue(Marl::Media::SetMasterMute(true));
}

Value* MasterUnmute(ScriptEngine& engine) {
    TouchSystemAudio();
    return engine.MakeBoolValue(Marl::Media::SetMasterMute(false));
}

// The outcome is dropped, so the answer is 0 whether or not the bin was emptied.
Value* EmptyRecycleBin(ScriptEngine& engine) {
    Marl::System::EmptyRecycleBin();
    return engine.MakeNumValue(0);
}

// The action is replaced every time, also while an exit is under way.
Value* EndWithAction(ScriptEngine& engine, int action) {
    // Stored before the request, since RequestProgramExit returns early once an exit has begun.
    // SystemShutdown followed by SystemReboot thus leaves 2 here, while the characters are asked
    // to end only once.
    Marl::System::ExitWindowsFlags = action;
    RequestProgramExit();
    return engine.MakeBoolValue(false);
}

Value* SystemShutdown(ScriptEngine& engine) { return EndWithAction(engine, ShutdownAction); }

Value* SystemReboot(ScriptEngine& engine) { return EndWithAction(engine, RebootAction); }

// No foreground window, or one whose process cannot be read, gives "":
// the process id 0 would name this program instead.
Value* GetForegroundProductName(ScriptEngine& engine) {
    unsigned long processId = 0;
    if (!Marl::System::ForegroundProcessId(processId) || processId == 0) return engine.MakeStrValue(L"");
    const std::wstring path = Marl::System::ProcessPath(processId);
    if (path.empty()) return engine.MakeStrValue(L"");
    Marl::System::FileVersionInfo info;
    if (!info.Load(path)) return engine.MakeStrValue(L"");
    // The name comes from the version information of the program's file, so it can differ from the
    // file name that GetForegroundProcessName is based on.
    return engine.MakeStrValue(info.GetString(L"ProductName"));
}

Value* GetForegroundProcessName(ScriptEngine& engine) {
    unsigned long processId = 0;
    if (!Marl::System::ForegroundProcessId(processId) || processId == 0) return engine.MakeStrValue(L"");
    return engine.MakeStrValue(Marl::System::ProcessBaseName(processId));
}

Value* SendKeyEventToForegroundWindow(ScriptEngine& engine) {
    BuiltinArguments args(engine, L"SendKeyEventToForegroundWindow");
    // An empty argument list sends no keys. With an argument the answer is false as well, so the
    // two cases look the same to the script.
    if (args.None()) return engine.MakeBoolValue(false);
    Marl::System::SendKeys(args.Text());
    return engine.MakeBoolValue(false);
}

}  // namespace

void SetEndEveryCharacter(EndEveryCharacter end) { endEveryCharacter = end != nullptr ? end : &AskEveryRegistered; }

void RequestProgramExit() {
    // The exchange sets the flag and returns its old value in one step. Of two threads asking at
    // once, only one sees false and goes on to notify the characters.
    if (Common::ExitRequested.exchange(true)) return;
    endEveryCharacter.load()();
}

std::wstring StartupShortcutPath() {
    const std::wstring folder = Marl::System::StartupFolderPath();
    if (folder.empty()) return std::wstring();
    // For a program file Moth.exe the stem is Moth, and the result is the folder followed by
    // \Moth.lnk.
    return folder + L"\\" + Marl::Text::StemOfPath(Marl::System::ProcessModulePath(nullptr)) + L".lnk";
}

// The names here are the ones scripts call. Functions that read arguments repeat theirs in
// BuiltinArguments, so a rename has to change both places.
void RegisterSystemFunctions() {
    Interpreter::RegisterBuiltin(L"DisplayOn", DisplayOn);
    Interpreter::RegisterBuiltin(L"DisplayOff", DisplayOff);
    Interpreter::RegisterBuiltin(L"RegisterStartup", RegisterStartup);
    Interpreter::RegisterBuiltin(L"UnregisterStartup", UnregisterStartup);
    Interpreter::RegisterBuiltin(L"IsStartupRegistered", IsStartupRegistered);
    Interpreter::RegisterBuiltin(L"GetMasterVolume", GetMasterVolume);
    Interpreter::RegisterBuiltin(L"SetMasterVolume", SetMasterVolume);
    Interpreter::RegisterBuiltin(L"IsMasterMuted", IsMasterMuted);
    Interpreter::RegisterBuiltin(L"MasterMute", MasterMute);
    Interpreter::RegisterBuiltin(L"MasterUnmute", MasterUnmute);
    Interpreter::RegisterBuiltin(L"EmptyRecycleBin", EmptyRecycleBin);
    Interpreter::RegisterBuiltin(L"SystemShutdown", SystemShutdown);
    Interpreter::RegisterBuiltin(L"SystemReboot", SystemReboot);
    Interpreter::RegisterBuiltin(L"GetForegroundProductName", GetForegroundProductName);
    Interpreter::RegisterBuiltin(L"GetForegroundProcessName", GetForegroundProcessName);
    Interpreter::RegisterBuiltin(L"SendKeyEventToForegroundWindow", SendKeyEventToForegroundWindow);
}

}  // namespace Vorn::Builtins
