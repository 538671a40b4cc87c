#pragma once

#include "model/DesignRecords.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"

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

// The test driver in a vented box of 86 L tuned to 40 Hz, for the vent sizing: ports as long as
// a 20 mm baffle, ducts at least 40 mm long.
inline void StartWithVentedTestBox()
{
    StartWithTestDriver();
    InitItemBoxParameters();
    SysSelBtnNum = 3;
    VB1 = 86;
    FB1 = 40;
    LVP = 20;
    LVD = 40;
}

} // namespace orvanta
