#include "Framework/Gui/MessageLoop.h"
#include "Preferences/CommandLineArguments.h"
#include "Preferences/PreferencesDialogBoxWindow.h"

// Preferences TEMPLATE SETTINGS: shows the settings dialog; without both paths
// the program ends at once. The exit code tells a caller whether OK failed to
// write the settings file. The runtime starts a windowed program at main as
// well; the dialog reads its arguments from the wide command line.
int main() {
    std::vector<std::wstring> arguments = CommandLineArguments();
    if (arguments.size() <= 2 || arguments[1].empty() || arguments[2].empty()) return 0;
    PreferencesDialogBoxWindow dialog(arguments[1], arguments[2]);
    dialog.Show();
    Marl::Gui::RunMessageLoop();
    return dialog.ExitCode();
}
