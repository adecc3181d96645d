/*
 * Turns a line of key names into synthetic keyboard and mouse events. SendKeys first translates
 * the whole line into key codes, then passes each code through MakeInput and hands the events to
 * the installed SystemActions. Presses and releases are separate stages, so the line can ask for
 * only one of them.
 */
#include "Framework/System/SendKeys.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "Framework/System/KeyNames.h"
#include "Framework/System/SystemActions.h"
#include "Framework/Text/Text.h"

namespace Marl::System {

namespace {

constexpr unsigned PressPause = 20;

// Mouse buttons have virtual-key codes too, but SendInput takes them as mouse events with button
// flags, so they are told apart here. Other codes become keyboard events carrying both the virtual
// key and its scan code.
INPUT MakeInput(std::uint16_t code, bool press) {
    INPUT input{};
    switch (code) {
    case VK_LBUTTON:
    case VK_RBUTTON:
    case VK_MBUTTON:
    case VK_CANCEL:
    case VK_XBUTTON1:
    case VK_XBUTTON2:
        input.type = INPUT_MOUSE;
        if (code == VK_LBUTTON) input.mi.dwFlags = press ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        if (code == VK_RBUTTON) input.mi.dwFlags = press ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        if (code == VK_MBUTTON) input.mi.dwFlags = press ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
        return input;
    default:
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = KEYEVENTF_EXTENDEDKEY | (press ? 0 : KEYEVENTF_KEYUP);
        return input;
    }
}

}  // namespace

int SendKeys(const std::wstring& text) {
    // Local lists keep the call safe to use from more than one thread.
    std::vector<std::uint16_t> codes;
    bool pressOnly = false;
    bool releaseOnly = false;
    for (const std::wstring& piece : Marl::Text::Split(text, L" ")) {
        if (piece.empty()) continue;
        std::uint16_t code = VirtualKeyCode(piece);
        // Leaving before the first event is sent means a misspelt name cannot leave earlier keys
        // held down.
        if (code == 0) return 0;
        if (code == PressOnlyKey)
            pressOnly = true;
        else if (code == ReleaseOnlyKey)
            releaseOnly = true;
        else
            codes.push_back(code);
    }
    // Equal flags, neither word or both, mean a full stroke; a single one drops the other stage.
    bool both = pressOnly == releaseOnly;
    bool presses = both || pressOnly;
    bool releases = both || releaseOnly;

    SystemActions& actions = Actions();
    int sent = 0;
    if (presses) {
        for (std::uint16_t code : codes) {
            INPUT input = MakeInput(code, true);
            sent += static_cast<int>(actions.SendInput(&input, 1));
            // The pause follows the last press as well, so a combination is held briefly before
            // its release.
            if (codes.size() >= 2) actions.Pause(PressPause);
        }
    }
    if (releases && !codes.empty()) {
        std::vector<INPUT> inputs;
        // For "CTRL V" the releases are V, then CTRL; with the two presses the answer is 4 when
        // every event is inserted.
        for (auto code = codes.rbegin(); code != codes.rend(); ++code) inputs.push_back(MakeInput(*code, false));
        sent += static_cast<int>(actions.SendInput(inputs.data(), static_cast<unsigned>(inputs.size())));
    }
    return sent;
}

}  // namespace Marl::System
