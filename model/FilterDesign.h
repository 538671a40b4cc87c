#pragma once

#include <cstdint>

namespace orvanta {

inline double PDB = 0;             // peak boost, dB
inline double FPK = 0;             // peak frequency, Hz
inline double C1 = 0;              // each of the two equal capacitors, uF
inline std::int32_t C1PopItem = 0; // "C1 Ref." item 1..7
inline double C10 = 0;             // C1 in farads
inline double R0 = 0;              // reference resistance, ohm
inline double R1 = 0;              // ohm, whole
inline double R2 = 0;              // ohm, whole
inline double QPK = 0;             // Q of the high-pass section
inline double FCC = 0;             // corner frequency of the high-pass section, Hz
inline double PNU = 0;             // peak gain as a ratio

// Restore points for a rejected "Calc."
inline double PDBbak = 0;
inline double FPKbak = 0;

} // namespace orvanta
