/*
 * Calls the register function of one family after another, so that a single call at start-up fills
 * the built-in table. A new family needs its header and its call added here before scripts can
 * find its names.
 */
#include "Source/Builtins/BuiltinFamilies.h"

#include "Source/Builtins/ApplicationFunctions.h"
#include "Source/Builtins/BalloonFunctions.h"
#include "Source/Builtins/ConversionFunctions.h"
#include "Source/Builtins/EventFunctions.h"
#include "Source/Builtins/FolderFunctions.h"
#include "Source/Builtins/MathFunctions.h"
#include "Source/Builtins/MenuFunctions.h"
#include "Source/Builtins/PlacementFunctions.h"
#include "Source/Builtins/ProcessFunctions.h"
#include "Source/Builtins/StatusFunctions.h"
#include "Source/Builtins/SoundFunctions.h"
#include "Source/Builtins/StringFunctions.h"
#include "Source/Builtins/SystemFunctions.h"
#include "Source/Builtins/TextLayerFunctions.h"
#include "Source/Builtins/TimeFunctions.h"
#include "Source/Builtins/ValueFunctions.h"

namespace Vorn::Builtins {

void RegisterBuiltinFamilies() {
    // The initialiser of a function-local static runs once, at the first call, and C++ makes other
    // threads wait for it. That is what turns later calls into no-ops; the value true merely gives
    // the static something to hold.
    static const bool registered = [] {
        RegisterConversionFunctions();
        RegisterMathFunctions();
        RegisterStatusFunctions();
        RegisterTimeFunctions();
        RegisterStringFunctions();
        RegisterValueFunctions();
        RegisterEventFunctions();
        RegisterProcessFunctions();
        RegisterFolderFunctions();
        RegisterSystemFunctions();
        RegisterMenuFunctions();
        RegisterApplicationFunctions();
        RegisterPlacementFunctions();
        RegisterSoundFunctions();
        RegisterBalloonFunctions();
        RegisterTextLayerFunctions();
        return true;
    }();
    (void)registered;
}

}  // namespace Vorn::Builtins
