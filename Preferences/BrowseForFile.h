#pragma once
#include <windows.h>

#include <cstddef>

// The system's open-file dialog for a program file, owned by the given window.
// True when the user chose a file, whose full path is then in the buffer.
bool BrowseForFile(HWND owner, wchar_t* buffer, size_t length);
