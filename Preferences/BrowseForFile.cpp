#include "Preferences/BrowseForFile.h"

#include <commdlg.h>

static_assert(sizeof(OPENFILENAMEW) == 88, "the dialog is asked for with the full structure");

// Pairs of description and pattern, the list ended by an empty element.
static const wchar_t Filter[] = L"EXEファイル(*.EXE)\0*.EXE\0全てのファイル(*.*)\0*.*\0";

bool BrowseForFile(HWND owner, wchar_t* buffer, size_t length) {
    buffer[0] = L'\0';
    OPENFILENAMEW request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = Filter;
    request.nFilterIndex = 1;
    request.lpstrFile = buffer;
    request.nMaxFile = static_cast<DWORD>(length);
    request.lpstrInitialDir = L"";
    request.lpstrTitle = L"テキストファイルを指定";
    request.lpstrDefExt = L"EXE";
    return GetOpenFileNameW(&request) != FALSE;
}
