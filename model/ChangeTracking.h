#pragma once

#include <array>
#include <functional>

namespace orvanta {

// Clean-state snapshot of the 17 design values, rows 1..17, taken when a document is written
// or read; the 14 vent values go to VentParmVarOrigin (VentDesign.h).
inline std::array<double, 21> SpParmVarOrigin{};

// Turns the response window's modified mark on or off. The response window installs it; until
// then marking changes only DirtyFlag.
inline std::function<void(bool modified)> RespWndModifiedHook;

// Snapshots, taken by the document writer after writing and the reader after reading.
void DirtyCheckSpParamIn();
void DirtyCheckVentParamIn();

// Round the design values, compare them with the snapshot and mark a document-bound design
// changed. A check never clears the mark.
void DirtyCheckSpParamCheck();

// The same for the committed vent, which the Vent Design sheet has rounded already.
void DirtyCheckVentParamCheck();

void DirtyFlagAndProxyIconSetDirty();

inline void ResetChangeTracking()
{
    SpParmVarOrigin.fill(0);
}

} // namespace orvanta
