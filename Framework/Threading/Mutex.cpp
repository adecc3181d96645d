#include "Framework/Threading/Mutex.h"

#include <windows.h>

namespace Marl::Threading {

int Mutex::Create(const std::wstring& name) {
    Release();
    handle_ = CreateMutexW(nullptr, TRUE, name.c_str());
    DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS) return 1;
    if (error == ERROR_INVALID_HANDLE) return 2;
    owned_ = handle_ != nullptr;
    return 0;
}

// Ownership is taken once: a mutex we created owned is not waited on again,
// so the one release at the end really frees it for the next process.
void Mutex::Wait() {
    if (handle_ == nullptr || owned_) return;
    DWORD result = WaitForSingleObject(handle_, INFINITE);
    owned_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void Mutex::Release() {
    if (handle_ == nullptr) return;
    if (owned_) ReleaseMutex(handle_);
    CloseHandle(handle_);
    handle_ = nullptr;
    owned_ = false;
}

Mutex::~Mutex() { Release(); }

}  // namespace Marl::Threading
