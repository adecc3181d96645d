#pragma once

namespace Marl::Threading {

class AbstractEvent {
public:
    virtual bool Set() = 0;
    virtual bool Reset() = 0;
    virtual int Wait(int milliseconds) = 0;
    virtual ~AbstractEvent() = default;
};

// An unnamed auto-reset event, initially clear.
class Event : public AbstractEvent {
public:
    Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    bool Set() override;
    bool Reset() override;
    // A negative time waits without limit. 0 when signalled (or abandoned),
    // 1 on time-out, 2 when the wait failed.
    int Wait(int milliseconds) override;
    ~Event() override;

private:
    void* handle_ = nullptr;
};

}  // namespace Marl::Threading
