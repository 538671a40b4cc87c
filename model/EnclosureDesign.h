#pragma once

#include <cstdint>

namespace orvanta {

// Closed box
inline double VB = 0; // litre
inline double FC = 0; // Hz
inline double QTC = 0;
inline double QA = 0; // box loss factor "Qa": 5, 7, 10, 15 or 20
inline std::int32_t QaPopItem = 0;
inline double CP = 0;              // effective-volume factor derived from QA
inline std::int32_t CBBoxAlin = 0; // 1 designed from "Box Volume", 2 from "Qtc"
inline std::int8_t CBAlart = 1;    // 1 realisable, 0 Qtc too small, -1 Qtc too large

// Vented box
inline double VB1 = 0; // litre
inline double FB1 = 0; // Hz
inline double QL = 0;  // box loss factor, shown as "Qb"
inline std::int32_t QbPopItem = 0;

inline std::int32_t OptAlin = 0; // 1 "+6dB Boost", 2 "+3dB Boost"
inline double PIN = 0;           // input power, W

// Restore points for a rejected "Calc."
inline double VBbak = 0;
inline double QTCbak = 0;
inline double VB1bak = 0;
inline double FB1bak = 0;

} // namespace orvanta
