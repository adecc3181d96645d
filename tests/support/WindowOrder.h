#pragma once
#include <windows.h>

#include <algorithm>
#include <vector>

namespace TestSupport {

inline BOOL CALLBACK CollectTopLevelWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Whether top-level window a lies in front of b, read from one list of the
// desktop's windows: a walk from window to window ends early when another
// program's window on the way is destroyed meanwhile.
inline bool InFrontOf(HWND a, HWND b) {
    std::vector<HWND> order;
    EnumWindows(&CollectTopLevelWindow, reinterpret_cast<LPARAM>(&order));
    auto first = std::find(order.begin(), order.end(), a);
    return first != order.end() && std::find(first + 1, order.end(), b) != order.end();
}

}  // namespace TestSupport
