#include "model/ChangeTracking.h"

#include "model/DesignRecords.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/VentDesign.h"

#include <cstddef>

namespace orvanta {

namespace {

// Current values in snapshot order, from index 1; integers are compared as doubles.
std::array<double, 18> SpParams()
{
    return {0,
            VB,
            QTC,
            VB1,
            FB1,
            VAS,
            PDB,
            FPK,
            C1,
            R1,
            R2,
            PIN,
            LVP,
            static_cast<double>(OptAlin),
            static_cast<double>(QaPopItem),
            static_cast<double>(QbPopItem),
            static_cast<double>(C1PopItem),
            static_cast<double>(CBBoxAlin)};
}

std::array<double, 15> VentParams()
{
    return {0,
            static_cast<double>(VentTypeTab1),
            static_cast<double>(CircVentNum1),
            static_cast<double>(RectVentNum1),
            static_cast<double>(CircVentRadio1),
            static_cast<double>(RectVentRadio1),
            static_cast<double>(CircDuctVentInit1),
            static_cast<double>(RectPortVentInit1),
            static_cast<double>(RectDuctVentInit1),
            CircPortDV1,
            CircDuctDV1,
            RectPortWV1,
            RectPortHV1,
            RectDuctWV1,
            RectDuctHV1};
}

template <class Snapshot, std::size_t N> void Store(Snapshot& snapshot, const std::array<double, N>& current)
{
    for (std::size_t i = 1; i < N; ++i)
        snapshot[i] = current[i];
}

// Exact comparison; a NaN on either side counts as a change.
template <class Snapshot, std::size_t N>
bool Differs(const Snapshot& snapshot, const std::array<double, N>& current)
{
    for (std::size_t i = 1; i < N; ++i)
        if (!(snapshot[i] == current[i]))
            return true;
    return false;
}

// A design without a file of its own is never marked changed.
void MarkChanged(bool changed)
{
    if (changed && SaveAsFlag == 1)
        DirtyFlagAndProxyIconSetDirty();
}

} // namespace

void DirtyCheckSpParamIn()
{
    Store(SpParmVarOrigin, SpParams());
}

void DirtyCheckVentParamIn()
{
    Store(VentParmVarOrigin, VentParams());
}

void DirtyCheckSpParamCheck()
{
    // Documents hold rounded values, so compare what is shown and stored.
    ValueRoundBoxParameters();
    MarkChanged(Differs(SpParmVarOrigin, SpParams()));
}

void DirtyCheckVentParamCheck()
{
    MarkChanged(Differs(VentParmVarOrigin, VentParams()));
}

void DirtyFlagAndProxyIconSetDirty()
{
    DirtyFlag = 1;
    if (RespWndModifiedHook)
        RespWndModifiedHook(true);
}

} // namespace orvanta
