// wintool: what a person would see and do on the Wine desktop, for the
// whole-program tests. Prints UTF-8, one record a line. In every argument
// \uXXXX stands for that UTF-16 unit, so that Japanese titles arrive whole
// whatever character set Wine decodes the command line with.
//
//   wintool windows                      top-level windows, topmost first:
//                                        hwnd pid visible exstyle owner l,t,r,b class title
//   wintool wait-title TITLE MS [COUNT]  waits until COUNT windows have TITLE
//   wintool msgbox MS [press]            waits for a message box, prints its
//                                        caption and text, presses its button
//   wintool decoys COUNT TITLE MS        keeps COUNT windows titled TITLE for MS
//   wintool post TITLE MSG WPARAM LPARAM posts a message to every window titled TITLE
//   wintool send TITLE MSG WPARAM LPARAM [MS] sends a message to every window titled
//                                        TITLE in turn, as the system does, waiting up
//                                        to MS (5000) for each; prints each answer
//   wintool close TITLE                  posts WM_CLOSE to every window titled TITLE
//   wintool close-shown TITLE            the same for the visible ones only
//   wintool children TITLE               child windows of every window titled TITLE:
//                                        hwnd id visible style l,t,r,b(in parent) l,t,r,b(screen) class text
//   wintool client TITLE                 client rectangle on screen of every window titled TITLE
//   wintool focus TITLE                  the keyboard focus of every window titled TITLE:
//                                        foreground(0/1) hwnd id class text
//   wintool window TITLE MS [hidden|deaf] shows one window titled TITLE (with "hidden", a
//                                        hidden helper window above it; with "deaf", it
//                                        ignores WM_CLOSE); ends when closed or after MS
//   wintool buttons                      the left, right and middle mouse buttons as the
//                                        system answers them (hex); asking forgets each
//                                        button's pressed-since-last-asking mark
//   wintool hold                         keeps Wine's desktop process alive until killed,
//                                        so that no test's output pipe is held by it
//   wintool menu-metrics                 what popup menus lay their items out by: the menu
//                                        font's character height and the check column's width
//   wintool font-height POINTS [FACE]    the height of a line of text in the font the
//                                        programs make from that size and face
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "Framework/Graphics/FontDescription.h"
#include "Framework/Graphics/GdiFont.h"

static void PrintUtf8(const std::wstring& text) {
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), stdout);
    fflush(stdout);
}

static std::wstring Text(HWND w) {
    wchar_t buffer[1024] = {};
    GetWindowTextW(w, buffer, 1024);
    return buffer;
}

static std::wstring Class(HWND w) {
    wchar_t buffer[256] = {};
    GetClassNameW(w, buffer, 256);
    return buffer;
}

static BOOL CALLBACK CollectWindow(HWND w, LPARAM l) {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(w);
    return TRUE;
}

static std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> list;
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

static std::vector<HWND> WindowsTitled(const std::wstring& title) {
    std::vector<HWND> found;
    for (HWND w : TopLevelWindows())
        if (Text(w) == title) found.push_back(w);
    return found;
}

static int ListWindows() {
    for (HWND w : TopLevelWindows()) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        RECT r{};
        GetWindowRect(w, &r);
        wchar_t line[512];
        swprintf(line, 512, L"%p\t%lu\t%d\t0x%08lx\t%p\t%ld,%ld,%ld,%ld\t", static_cast<void*>(w), pid,
                 IsWindowVisible(w) ? 1 : 0, static_cast<unsigned long>(GetWindowLongW(w, GWL_EXSTYLE)),
                 static_cast<void*>(GetWindow(w, GW_OWNER)), r.left, r.top, r.right, r.bottom);
        PrintUtf8(std::wstring(line) + Class(w) + L"\t" + Text(w) + L"\n");
    }
    return 0;
}

static int WaitTitle(const std::wstring& title, DWORD ms, size_t count) {
    DWORD start = GetTickCount();
    do {
        if (WindowsTitled(title).size() >= count) return 0;
        Sleep(50);
    } while (GetTickCount() - start < ms);
    return 1;
}

static BOOL CALLBACK CollectText(HWND child, LPARAM l) {
    if (Class(child) == L"Static") {
        std::wstring t = Text(child);
        if (!t.empty()) *reinterpret_cast<std::wstring*>(l) += t;
    }
    return TRUE;
}

static int MessageBoxCheck(DWORD ms, bool press) {
    DWORD start = GetTickCount();
    do {
        for (HWND w : TopLevelWindows()) {
            if (Class(w) != L"#32770" || !IsWindowVisible(w)) continue;
            std::wstring text;
            EnumChildWindows(w, &CollectText, reinterpret_cast<LPARAM>(&text));
            PrintUtf8(Text(w) + L"\n" + text + L"\n");
            if (press) PostMessageW(w, WM_COMMAND, IDOK, 0);
            return 0;
        }
        Sleep(50);
    } while (GetTickCount() - start < ms);
    return 1;
}

static int Decoys(int count, const std::wstring& title, DWORD ms) {
    std::vector<HWND> windows;
    for (int i = 0; i < count; ++i)
        windows.push_back(CreateWindowExW(0, L"STATIC", title.c_str(), WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr));
    PrintUtf8(L"ready\n");
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(20);
    }
    for (HWND w : windows) DestroyWindow(w);
    return 0;
}

static int Post(const std::wstring& title, UINT msg, WPARAM wp, LPARAM lp) {
    std::vector<HWND> found = WindowsTitled(title);
    for (HWND w : found) PostMessageW(w, msg, wp, lp);
    return found.empty() ? 1 : 0;
}

static int CloseShown(const std::wstring& title) {
    int closed = 0;
    for (HWND w : WindowsTitled(title)) {
        if (!IsWindowVisible(w)) continue;
        PostMessageW(w, WM_CLOSE, 0, 0);
        ++closed;
    }
    return closed > 0 ? 0 : 1;
}

static int Send(const std::wstring& title, UINT msg, WPARAM wp, LPARAM lp, UINT ms) {
    std::vector<HWND> found = WindowsTitled(title);
    int failed = found.empty() ? 1 : 0;
    for (HWND w : found) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(w, msg, wp, lp, SMTO_NORMAL, ms, &answer) == 0) {
            failed = 1;
            PrintUtf8(L"timeout\n");
            continue;
        }
        wchar_t line[32];
        swprintf(line, 32, L"%lu\n", static_cast<unsigned long>(answer));
        PrintUtf8(line);
    }
    return failed;
}

static int OneWindow(const std::wstring& title, DWORD ms, const std::wstring& option) {
    bool hiddenHelper = option == L"hidden";
    bool deaf = option == L"deaf";
    HWND window = CreateWindowExW(0, L"STATIC", title.c_str(), WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hiddenHelper)
        CreateWindowExW(0, L"STATIC", L"helper", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr),
                        nullptr);
    DWORD start = GetTickCount();
    while (IsWindow(window) && GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!(deaf && msg.message == WM_CLOSE)) DispatchMessageW(&msg);
        }
        Sleep(20);
    }
    return IsWindow(window) ? 1 : 0;
}

static int Buttons() {
    wchar_t line[64];
    swprintf(line, 64, L"%04x %04x %04x\n", static_cast<unsigned short>(GetAsyncKeyState(VK_LBUTTON)),
             static_cast<unsigned short>(GetAsyncKeyState(VK_RBUTTON)),
             static_cast<unsigned short>(GetAsyncKeyState(VK_MBUTTON)));
    PrintUtf8(line);
    return 0;
}

static int Hold() {
    CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(100);
    }
}

static LONG TextHeight(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

static int MenuMetrics() {
    NONCLIENTMETRICSW nonClient{};
    nonClient.cbSize = sizeof nonClient;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof nonClient, &nonClient, 0)) return 1;
    HFONT font = CreateFontIndirectW(&nonClient.lfMenuFont);
    wchar_t line[64];
    swprintf(line, 64, L"%ld %d\n", TextHeight(font), GetSystemMetrics(SM_CXMENUCHECK));
    DeleteObject(font);
    PrintUtf8(line);
    return 0;
}

static int FontHeight(int points, const std::wstring& face) {
    Marl::Graphics::GdiFont font(
        Marl::Graphics::FontDescription(points, face, 0xFF000000, Marl::Graphics::GlyphFormatGray8, false));
    wchar_t line[32];
    swprintf(line, 32, L"%ld\n", TextHeight(font.Handle()));
    PrintUtf8(line);
    return 0;
}

// A control's own text (an edit box keeps it apart from its caption), asked
// for with a message so that it crosses the process boundary.
static std::wstring ControlText(HWND w) {
    wchar_t buffer[1024] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, &length);
    return buffer;
}

static BOOL CALLBACK CollectChild(HWND w, LPARAM l) {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(w);
    return TRUE;
}

static int ListChildren(const std::wstring& title) {
    std::vector<HWND> found = WindowsTitled(title);
    for (HWND parent : found) {
        std::vector<HWND> children;
        EnumChildWindows(parent, &CollectChild, reinterpret_cast<LPARAM>(&children));
        for (HWND w : children) {
            RECT screen{};
            GetWindowRect(w, &screen);
            RECT client = screen;
            MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&client), 2);
            wchar_t line[512];
            swprintf(line, 512, L"%p\t%d\t%d\t0x%08lx\t%ld,%ld,%ld,%ld\t%ld,%ld,%ld,%ld\t", static_cast<void*>(w),
                     GetDlgCtrlID(w), IsWindowVisible(w) ? 1 : 0,
                     static_cast<unsigned long>(GetWindowLongW(w, GWL_STYLE)), client.left, client.top,
                     client.right, client.bottom, screen.left, screen.top, screen.right, screen.bottom);
            PrintUtf8(std::wstring(line) + Class(w) + L"\t" + ControlText(w) + L"\n");
        }
    }
    return found.empty() ? 1 : 0;
}

// The focus lives in the window's own thread, so it is asked of that thread.
static int ListFocus(const std::wstring& title) {
    std::vector<HWND> found = WindowsTitled(title);
    for (HWND w : found) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &info)) continue;
        HWND focus = info.hwndFocus;
        if (focus == nullptr || (focus != w && !IsChild(w, focus))) continue;
        wchar_t line[128];
        swprintf(line, 128, L"%d\t%p\t%d\t", GetForegroundWindow() == w ? 1 : 0, static_cast<void*>(focus),
                 GetDlgCtrlID(focus));
        PrintUtf8(std::wstring(line) + Class(focus) + L"\t" + ControlText(focus) + L"\n");
    }
    return found.empty() ? 1 : 0;
}

static int ClientRect(const std::wstring& title) {
    std::vector<HWND> found = WindowsTitled(title);
    for (HWND w : found) {
        RECT r{};
        GetClientRect(w, &r);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        wchar_t line[128];
        swprintf(line, 128, L"%ld,%ld,%ld,%ld\n", origin.x, origin.y, origin.x + r.right, origin.y + r.bottom);
        PrintUtf8(line);
    }
    return found.empty() ? 1 : 0;
}

static std::wstring Unescaped(const std::wstring& arg) {
    std::wstring out;
    for (size_t i = 0; i < arg.size(); ++i) {
        if (arg.compare(i, 2, L"\\u") == 0 && i + 6 <= arg.size() &&
            arg.find_first_not_of(L"0123456789abcdefABCDEF", i + 2) >= i + 6) {
            out += static_cast<wchar_t>(wcstoul(arg.substr(i + 2, 4).c_str(), nullptr, 16));
            i += 5;
        } else {
            out += arg[i];
        }
    }
    return out;
}

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> a;
    for (int i = 1; i < argc; ++i) a.push_back(Unescaped(argv[i]));
    auto number = [](const std::wstring& s) { return static_cast<unsigned long>(wcstoul(s.c_str(), nullptr, 0)); };
    if (a.size() >= 1 && a[0] == L"windows") return ListWindows();
    if (a.size() >= 3 && a[0] == L"wait-title") return WaitTitle(a[1], number(a[2]), a.size() > 3 ? number(a[3]) : 1);
    if (a.size() >= 2 && a[0] == L"msgbox") return MessageBoxCheck(number(a[1]), a.size() > 2 && a[2] == L"press");
    if (a.size() >= 4 && a[0] == L"decoys") return Decoys(static_cast<int>(number(a[1])), a[2], number(a[3]));
    if (a.size() >= 5 && a[0] == L"post")
        return Post(a[1], number(a[2]), number(a[3]), static_cast<LPARAM>(number(a[4])));
    if (a.size() >= 5 && a[0] == L"send")
        return Send(a[1], number(a[2]), number(a[3]), static_cast<LPARAM>(number(a[4])),
                    a.size() > 5 ? number(a[5]) : 5000);
    if (a.size() >= 2 && a[0] == L"close") return Post(a[1], WM_CLOSE, 0, 0);
    if (a.size() >= 2 && a[0] == L"close-shown") return CloseShown(a[1]);
    if (a.size() >= 1 && a[0] == L"hold") return Hold();
    if (a.size() >= 1 && a[0] == L"buttons") return Buttons();
    if (a.size() >= 3 && a[0] == L"window") return OneWindow(a[1], number(a[2]), a.size() > 3 ? a[3] : L"");
    if (a.size() >= 2 && a[0] == L"children") return ListChildren(a[1]);
    if (a.size() >= 2 && a[0] == L"client") return ClientRect(a[1]);
    if (a.size() >= 2 && a[0] == L"focus") return ListFocus(a[1]);
    if (a.size() >= 1 && a[0] == L"menu-metrics") return MenuMetrics();
    if (a.size() >= 2 && a[0] == L"font-height")
        return FontHeight(static_cast<int>(number(a[1])), a.size() > 2 ? a[2] : L"");
    fputs("usage: wintool windows|wait-title|msgbox|decoys|post|send|close ...\n", stderr);
    return 2;
}
