#pragma once
#include <cstddef>
#include <string>

#include "Framework/Gui/OpenFileDialog.h"

// The system's open-file dialog for a program file, owned by the given window,
// taking paths shorter than capacity. True when the user chose a file, whose
// full path is then in chosen.
bool BrowseForFile(HWND owner, std::size_t capacity, std::wstring& chosen);
