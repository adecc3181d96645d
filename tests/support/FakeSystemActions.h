#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "Framework/System/SystemActions.h"

namespace TestSupport {

// Records every system action instead of performing it; installed for the
// object's lifetime.
class FakeSystemActions : public Marl::System::SystemActions {
public:
    // One call in the order it came: "exit", "broadcast", "input", "pause",
    // "shell" or "recycle".
    struct Call {
        std::string kind;
        std::vector<INPUT> inputs;  // "input": the whole batch
        unsigned long long a = 0;   // exit flags, broadcast command, pause ms
        long long b = 0;            // exit reason, broadcast value; "shell": 1 with parameters
        std::wstring file;          // "shell"
        std::wstring parameters;    // "shell"
    };

    FakeSystemActions() { Marl::System::SetActions(this); }
    ~FakeSystemActions() override { Marl::System::SetActions(nullptr); }

    bool ExitWindowsEx(unsigned flags, unsigned reason) override {
        calls.push_back({"exit", {}, flags, reason});
        return exitResult;
    }
    bool BroadcastSystemCommand(WPARAM command, LPARAM value) override {
        calls.push_back({"broadcast", {}, command, value});
        return true;
    }
    unsigned SendInput(const INPUT* inputs, unsigned count) override {
        calls.push_back({"input", std::vector<INPUT>(inputs, inputs + count), count, 0});
        return count;
    }
    void Pause(unsigned milliseconds) override { calls.push_back({"pause", {}, milliseconds, 0}); }
    bool ShellOpen(const std::wstring& file, const std::wstring* parameters) override {
        calls.push_back({"shell", {}, 0, parameters != nullptr ? 1 : 0, file, parameters ? *parameters : L""});
        return shellResult;
    }
    bool EmptyRecycleBin() override {
        calls.push_back({"recycle", {}, 0, 0});
        return true;
    }
    bool ForegroundProcess(unsigned long& processId) override {
        if (!hasForeground) return false;
        processId = foregroundProcess;
        return true;
    }
    std::wstring StartupFolder() override { return startupFolder; }
    bool PrimaryButtonDown() override { return buttonDown; }

    std::vector<Call> calls;
    bool exitResult = true;
    bool shellResult = true;
    bool hasForeground = false;
    bool buttonDown = false;
    unsigned long foregroundProcess = 0;
    std::wstring startupFolder;
};

}  // namespace TestSupport
