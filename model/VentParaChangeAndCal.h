#pragma once

#include <array>
#include <cstdint>

namespace orvanta {

// Copies between the three copies of the vent (VentDesign.h). None of them touches LVP, LVD,
// SV11, VtNmPopItem, VentOkFlag, the working values of the automatic sizing or the sheet's
// scratch values.

// Committed into working, VB10 and FB10 from VB1 and FB1 first.
void PreVentParameterChangeVent1();
void PreVentParameterChange();

// Working into committed; the box volume and tuning the sheet worked with are not written back.
void PostVentParameterChangeVent1();
void PostVentParameterChange();

// Working into the Cancel copy, and back.
void VentParameterBackupForCancel();
void VentParameterReturnForCancel();

// The committed vent's choices, sizes and set-up flags as one value, so that a refused design
// can put back the vent it replaced.
struct CommittedVent {
    std::array<std::int32_t, 6> choices{};
    std::array<double, 20> sizes{};
    std::array<std::int32_t, 3> initFlags{};
};
CommittedVent KeepCommittedVent();
void RestoreCommittedVent(const CommittedVent& kept);

// Whether every committed size, length and area is a finite number.
bool CommittedVentFinite();

} // namespace orvanta
