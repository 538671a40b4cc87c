#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// View state of the response window and the scales each draw computes. It lives below the
// graphs because the model reads magni and shares G1/G2 with the automatic vent sizing.
inline std::int32_t magni = 0;   // 1 relative, 2 absolute
inline std::int32_t scale = 0;   // dB per division: 5 or 10
inline std::int32_t disp = 0;    // 1 box, filter and total; 2 total and infinite-baffle comparison
inline std::int32_t RespNum = 1; // curve the readout follows
inline std::int32_t DetailTriBtn = 0;
inline std::int32_t ControlPictureProc = 305; // legend pictures: 304 tracking, 305 not

// Pointer readout, markers and the Nyquist slider
inline std::int32_t CursorPosi = 0;    // marker or slider offset from x 45, 0..460
inline std::uint8_t MouseDown = 0;     // 1 while a frequency marker is placed
inline double ffpn = 0;                // pointer frequency before snapping, Hz
inline double logff = 0;               // pointer position as log10 of the frequency
inline std::int32_t StepCursPoint = 0; // step marker offset, 0..460
inline std::uint8_t StepMouseDown = 0; // 1 while the step marker is placed
inline std::int32_t SlidMax = 0;       // slider maximum, 460 once the slider is made

inline PString s_RespLast; // "sys" while the system-profile layout is on screen, else "no"
inline std::uint8_t RespFlag = 0;
inline double sift = 0;
inline double PE1 = 0;
inline double IMPscal = 0;
inline double DP = 0;
inline double DP1 = 0;
inline double DP2 = 0;
inline std::int32_t DPscale = 0;
inline double GDscl = 0;
inline double AS0 = 0;
inline std::int32_t ASscale = 0;
inline double CursorScale = 0;
inline double timeScale = 0;
// State of the peak searches, shared by the auto-scales and the automatic vent sizing. yy1 is
// also the drawing state's second point: the searches keep the previous value where a sweep
// keeps its previous pixel.
inline double G1 = 0;
inline double G2 = 0;
inline std::int32_t gdOptFlg = 0;
inline double yy1 = 0;

} // namespace orvanta
