#pragma once
#include <string>
#include <vector>

#include "Source/Common/ApplicationInfo.h"
#include "Source/Common/MainThread.h"

namespace Vorn {

// Start-up on the user-interface thread: identity, main character, the
// start-up refusals and the characters. Answers the frame-thread object;
// started is false when the program must not run.
Vorn::Common::MainThread* StartApplication(const Vorn::Common::AppInfo& info, bool& started);

// The three start-up refusals under the start-up mutex; true when the
// program may start.
bool CheckStartup();

// The character names in a folder: sub-folders and ".vrn" packages, once
// each, in enumeration order, at most 255.
std::vector<std::wstring> ListDataEntries(const std::wstring& folder);

// Tear-down after the message loop; deletes the frame-thread object.
void StopApplication(Vorn::Common::MainThread* mainThread);

}  // namespace Vorn
