#pragma once
#include <string>

namespace Marl::Threading {

class AbstractMutex {
public:
    virtual int Create(const std::wstring& name) = 0;
    virtual void Wait() = 0;
    virtual void Release() = 0;
    virtual ~AbstractMutex() = default;
};

// A named mutex shared between processes.
class Mutex : public AbstractMutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    // Creates the mutex owned by the caller. 0 when created and owned, 1 when
    // it existed already (the handle is then not owned), 2 on an invalid handle.
    int Create(const std::wstring& name) override;
    // Waits until the mutex is ours when it is not owned yet.
    void Wait() override;
    // Gives up ownership (when held) and closes the handle.
    void Release() override;
    ~Mutex() override;

private:
    void* handle_ = nullptr;
    bool owned_ = false;
};

}  // namespace Marl::Threading
