#pragma once

#include <array>
#include <cstdint>

namespace orvanta {

// The vent of a vented box in three copies: committed (suffix 1), edited in the Vent Design
// sheet (suffix 10, and the choices without a suffix) and kept for Cancel (suffix 10Bak).
// Diameters, sides and lengths in mm, areas in cm^2 as the total over all vents.

// Committed copy
inline double CircPortDV1 = 0;
inline double CircPortDVmin1 = 0;
inline double CircPortLV1 = 0;
inline double CircPortSV1 = 0;
inline double CircPortSVmin1 = 0;
inline double CircDuctDV1 = 0;
inline double CircDuctDVmin1 = 0;
inline double CircDuctLV1 = 0;
inline double CircDuctSV1 = 0;
inline double CircDuctSVmin1 = 0;
inline double RectPortWV1 = 0;
inline double RectPortHV1 = 0;
inline double RectPortLV1 = 0;
inline double RectPortSV1 = 0;
inline double RectPortSVmin1 = 0;
inline double RectDuctWV1 = 0;
inline double RectDuctHV1 = 0;
inline double RectDuctLV1 = 0;
inline double RectDuctSV1 = 0;
inline double RectDuctSVmin1 = 0;

inline std::int32_t VentTypeTab1 = 0; // 1 circular, 2 rectangular
inline std::int32_t VentForm1 = 0;    // 1 length given, port and duct offered; 2 enlarged duct only
inline std::int32_t CircVentNum1 = 0; // 1..10
inline std::int32_t RectVentNum1 = 0;
inline std::int32_t CircVentRadio1 = 0; // 1 ported, 2 ducted
inline std::int32_t RectVentRadio1 = 0;
inline std::int32_t CircDuctVentInit1 = 0; // 1 when a size was entered in the sheet
inline std::int32_t RectPortVentInit1 = 0;
inline std::int32_t RectDuctVentInit1 = 0;

// Working copy
inline double CircPortDV10 = 0;
inline double CircPortDVmin10 = 0;
inline double CircPortLV10 = 0;
inline double CircPortSV10 = 0;
inline double CircPortSVmin10 = 0;
inline double CircDuctDV10 = 0;
inline double CircDuctDVmin10 = 0;
inline double CircDuctLV10 = 0;
inline double CircDuctSV10 = 0;
inline double CircDuctSVmin10 = 0;
inline double RectPortWV10 = 0;
inline double RectPortHV10 = 0;
inline double RectPortLV10 = 0;
inline double RectPortSV10 = 0;
inline double RectPortSVmin10 = 0;
inline double RectDuctWV10 = 0;
inline double RectDuctHV10 = 0;
inline double RectDuctLV10 = 0;
inline double RectDuctSV10 = 0;
inline double RectDuctSVmin10 = 0;

inline std::int32_t VentTypeTab = 0;
inline std::int32_t VentForm10 = 0;
inline std::int32_t CircVentNum = 0;
inline std::int32_t RectVentNum = 0;
inline std::int32_t CircVentRadio = 0;
inline std::int32_t RectVentRadio = 0;
inline std::int32_t CircDuctVentInit = 0;
inline std::int32_t RectPortVentInit = 0;
inline std::int32_t RectDuctVentInit = 0;

// Cancel copy
inline double CircPortDV10Bak = 0;
inline double CircPortDVmin10Bak = 0;
inline double CircPortLV10Bak = 0;
inline double CircPortSV10Bak = 0;
inline double CircPortSVmin10Bak = 0;
inline double CircDuctDV10Bak = 0;
inline double CircDuctDVmin10Bak = 0;
inline double CircDuctLV10Bak = 0;
inline double CircDuctSV10Bak = 0;
inline double CircDuctSVmin10Bak = 0;
inline double RectPortWV10Bak = 0;
inline double RectPortHV10Bak = 0;
inline double RectPortLV10Bak = 0;
inline double RectPortSV10Bak = 0;
inline double RectPortSVmin10Bak = 0;
inline double RectDuctWV10Bak = 0;
inline double RectDuctHV10Bak = 0;
inline double RectDuctLV10Bak = 0;
inline double RectDuctSV10Bak = 0;
inline double RectDuctSVmin10Bak = 0;

inline std::int32_t VentTypeTab10Bak = 0;
inline std::int32_t VentForm10Bak = 0;
inline std::int32_t CircVentNum10Bak = 0;
inline std::int32_t RectVentNum10Bak = 0;
inline std::int32_t CircVentRadio10Bak = 0;
inline std::int32_t RectVentRadio10Bak = 0;
inline std::int32_t CircDuctVentInit10Bak = 0;
inline std::int32_t RectPortVentInit10Bak = 0;
inline std::int32_t RectDuctVentInit10Bak = 0;

// Box volume (litre) and tuning (Hz) the sheet works with: copies of VB1 and FB1, never
// copied back.
inline double VB10 = 0;
inline double FB10 = 0;

inline double LVP = 0;  // port length: the baffle thickness
inline double LVD = 0;  // minimum duct length
inline double SV11 = 0; // m^2: the vent area the air-velocity scale divides by
inline std::int32_t VtNmPopItem = 0;
inline std::uint8_t VentOkFlag = 0;                // 1 while the rectangular vent-count popup is handled
inline std::array<double, 21> VentParmVarOrigin{}; // clean-state snapshot, rows 1..14

// Working values of the automatic sizing
inline double FB = 0; // Hz, copy of FB1
inline double CircPortDV = 0;
inline double CircPortLV = 0;
inline double CircDuctDV = 0;
inline double CircDuctLV = 0;
inline double DV = 0; // trial diameter
inline double LV = 0; // trial length
inline std::int32_t VentForm = 0;
inline double ASmini = 0; // m/s, peak air velocity of the trial vent
inline double k2 = 0;
inline std::uint8_t GdOptFlag = 0;

// Scratch values of the sheet's recalculations
inline double DV10 = 0;
inline double SV10 = 0;
inline double LV10 = 0;

// Outcome of the sheet's last tuning search. DuctLVRaised is 1 when a duct length search
// ended below LVD (the ducts tune at a shorter length) and the length was raised to LVD: the
// sheet refuses the diameter that led to it. VentSearchFailed is 1 when a search found no
// tuning because a size or the tuning was not a number, or no positive area tunes the box;
// the sizes then keep the search's last valid trial.
inline std::uint8_t DuctLVRaised = 0;
inline std::uint8_t VentSearchFailed = 0;

// Every member above back to its process-start value.
void ResetVentDesign();

} // namespace orvanta
