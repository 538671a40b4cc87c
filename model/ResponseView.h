#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// View state of the response window and the scales each draw computes. It lives below the
// graphs because the model reads magni and shares G1/G2 with the automatic vent sizing.
inline std::int32_t magni = 0;  // 1 relative, 2 absolute
inline std::int32_t scale = 0;  // dB per division: 5 or 10
inline std::int32_t disp = 0;   // 1 box, filter and total; 2 total and infinite-baffle comparison
inline std::int32_t RespNum = 1;  // curve the readout follows
inline std::int32_t DetailTriBtn = 0;
inline std::int32_t ControlPictureProc = 305;
inline PString s_RespLast;  // "sys" while the system-profile layout is on screen, else "no"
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
inline double G1 = 0;
inline double G2 = 0;
inline std::int32_t gdOptFlg = 0;

}  // namespace orvanta
