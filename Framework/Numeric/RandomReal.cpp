/*
 * Draws from one static generator, so later calls continue the sequence the first one started.
 */
#include "Framework/Numeric/RandomReal.h"

#include <windows.h>
#include <mmsystem.h>

#include "Framework/Numeric/MRand.h"

namespace Marl::Numeric {

double RandomReal() {
    static MRand generator(timeGetTime());
    return generator.NextReal();
}

}  // namespace Marl::Numeric
