#include "Source/GameComponent/ProcessManager.h"

namespace Vorn::GameComponent {

ProcessManager* ProcessManagerInstance = new ProcessManager();

}  // namespace Vorn::GameComponent
