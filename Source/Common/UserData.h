#pragma once
#include <string>

namespace Vorn::Common {

// The per-user data folder: Orvane\Lanternmoth in the roaming application
// data. Not created here.
std::wstring UserDataDirectory();

}  // namespace Vorn::Common
