#pragma once

namespace Marl::Threading {

class CriticalSectionInterface {
public:
    virtual ~CriticalSectionInterface() = default;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
};

// Process-wide locks are static instances of this class; they live from
// static initialisation to the end of the process.
class CriticalSection : public CriticalSectionInterface {
public:
    CriticalSection();
    ~CriticalSection() override;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    void Enter() override;
    void Leave() override;

private:
    // Room for a Win32 CRITICAL_SECTION, kept opaque to the engine.
    alignas(void*) unsigned char section_[sizeof(void*) * 6];
};

// The only way a lock is taken: it is left on every way out of the scope.
class ScopedLock {
public:
    explicit ScopedLock(CriticalSectionInterface& lock) : lock_(&lock) { lock_->Enter(); }
    ~ScopedLock() { lock_->Leave(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CriticalSectionInterface* lock_;
};

}  // namespace Marl::Threading
