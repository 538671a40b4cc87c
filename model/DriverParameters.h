#pragma once

#include "platform/PString.h"

namespace orvanta {

// Working set: what every calculation reads (the base set scaled for the connection).
inline PString s_SP;   // model name
inline PString s_RANG; // usable frequency range, free text
inline double DIA = 0; // cm
inline double FS = 0;  // Hz
inline double VAS = 0; // litre
inline double QTS = 0;
inline double QES = 0; // 0 or less: not given
inline double QMS = 0;
inline double EFI = 0;  // %, 0 or less: not given
inline double RE = 0;   // ohm
inline double PEMX = 0; // W, 0 or less: not given
inline double SD = 0;   // cm^2
inline double XMAX = 0; // mm
inline double VD = 0;   // cm^3
inline double LE = 0;   // mH
inline double N0 = 0;   // reference efficiency as a ratio
inline double SPL = 0;  // dB SPL, 1 W at 1 m

// Base set: one driver as entered, received or read from a document.
inline PString s_SP2;
inline PString s_RANG2;
inline double DIA2 = 0;
inline double FS2 = 0;
inline double VAS2 = 0;
inline double QTS2 = 0;
inline double QES2 = 0;
inline double QMS2 = 0;
inline double EFI2 = 0;
inline double RE2 = 0;
inline double PEMX2 = 0;
inline double SD2 = 0;
inline double XMAX2 = 0;
inline double VD2 = 0;
inline double LE2 = 0;

} // namespace orvanta
