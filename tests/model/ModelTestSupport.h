#pragma once

#include "model/DesignRecords.h"

namespace orvanta {

// The state every model test starts from: start-up values, the physical constants and the
// built-in test driver as the working set.
inline void StartWithTestDriver()
{
    RestoreStartupState();
    SetPhysicalConstants();
    LoadTestDriver();
    OriginalBoxParametersPass();
}

} // namespace orvanta
