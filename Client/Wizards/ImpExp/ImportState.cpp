/*
 * Holds the shared import state, created when state() is first called.
 */
#include "ImportState.h"

namespace ImpExp {

ImportState& state()
{
    static ImportState shared;
    return shared;
}

} // namespace ImpExp
