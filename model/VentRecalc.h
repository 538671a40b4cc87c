#pragma once

namespace orvanta {

// Recalculations of the Vent Design sheet's working vent, so that N equal vents still tune
// VB10 to FB10. The tuning searches stop within 0.0025 Hz of FB10; see DuctLVRaised and
// VentSearchFailed (VentDesign.h) for how they ended.

// Circular vents, N = CircVentNum.
void CircPortLVPtoDV_Calc();      // ports of length LVP with the total area of one port
void CircDuctLVDtoDV_Calc();      // ducts of length LVD with the total area of one duct
void CircDuctDVtoLV_Calc();       // single-duct length for the working diameter
void CircPortedVentOptLVP_Calc(); // area search for N ports
void CircDuctedVentOptLV_Calc();  // length search for N ducts, at least LVD
void CircVentRadioClick();        // after the Ported/Ducted radio changed
void CircVentNumCalc();           // after the number of vents changed

// Rectangular vents, N = RectVentNum. They start as squares of the circular vents' areas.
void RectPortLVPtoWVandWH_Calc(); // N square ports of length LVP
void RectDuctLVDtoWVandWH_Calc(); // N square ducts of length LVD
void RectPortWVtoWH_Calc();       // height and area of the ports for an entered width
void RectPortedVentOptLVP_Calc(); // area search for N square ports
void RectDuctWVandWHtoLV_Calc();  // duct length for the entered width and height
void RectDuctedVentOptLV_Calc();  // length search for N ducts, at least LVD
void RectVentRadioClick();
void RectVentNumCalc();

} // namespace orvanta
