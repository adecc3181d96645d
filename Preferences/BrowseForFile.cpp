/*
 * Asks for a program file through the framework's open-file dialog, offering EXE files first and
 * all files as the second filter.
 */
#include "Preferences/BrowseForFile.h"

bool BrowseForFile(HWND owner, std::size_t capacity, std::wstring& chosen) {
    Marl::Gui::OpenFileRequest request;
    request.title = L"テキストファイルを指定";
    request.filters = {{L"EXEファイル(*.EXE)", L"*.EXE"}, {L"全てのファイル(*.*)", L"*.*"}};
    request.defaultExtension = L"EXE";
    request.capacity = capacity;
    return Marl::Gui::ShowOpenFileDialog(owner, request, chosen);
}
