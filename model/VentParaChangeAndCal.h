#pragma once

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

} // namespace orvanta
