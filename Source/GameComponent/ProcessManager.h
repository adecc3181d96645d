#pragma once

namespace Vorn::GameComponent {

// Keeps the programs that scripts launched.
class ProcessManager {
public:
    virtual ~ProcessManager() = default;
};

// Made before WinMain runs; deleted by the tear-down.
extern ProcessManager* ProcessManagerInstance;

}  // namespace Vorn::GameComponent
