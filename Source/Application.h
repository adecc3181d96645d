#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Source/Common/ApplicationInfo.h"
#include "Source/Common/MainThread.h"

namespace Vorn {

// Start-up on the user-interface thread: identity, main character, the
// start-up refusals and the characters. Answers the frame-thread object;
// started is false when the program must not run. From here on a fatal
// error, or an exception that escapes any thread's work, ends the program
// through the "Error" box.
Vorn::Common::MainThread* StartApplication(const Vorn::Common::AppInfo& info, bool& started);

// The three start-up refusals under the start-up mutex; true when the
// program may start.
bool CheckStartup();

// The character names in a folder: sub-folders and ".vrn" packages, once
// each, in enumeration order, at most 255.
std::vector<std::wstring> ListDataEntries(const std::wstring& folder);

// Writes the values of every fully loaded character (a half-built one may
// be registered already), the first time only: it is called once the
// frames have stopped, after which nothing changes the values. Throws
// nothing.
void WriteLoadedCharactersOnce();

// The end of the Windows session: stops the frames within the bound while
// serving the window calls they may be waiting in, then runs save. False
// when the frames still ran at the bound: their scripts may still change
// the values, so nothing is saved.
bool StopFramesAndSave(Marl::Threading::Thread& frames, int boundMs, const std::function<void()>& save);

// Tear-down after the message loop: stops the frames, writes the values of
// a started program's characters, then deletes the frame-thread object.
void StopApplication(Vorn::Common::MainThread* mainThread, bool started);

}  // namespace Vorn
