#pragma once

#include <array>

namespace orvanta {

// One per-point evaluation: the caller sets k, ff, f and f2, one evaluator leaves its values
// in the outputs. yy and xx double as the drawing state's first-point coordinates.
inline double k = 0;  // log10 of the frequency
inline double ff = 0; // Hz
inline double f = 0;  // ff/FS
inline double f2 = 0; // ff*PI2, rad/s

inline double yy = 0;
inline double yyLinea = 0; // W or ohm
inline double xx = 0;      // Nyquist real part
inline double gg = 0;      // Nyquist magnitude
inline double fai = 0;     // Nyquist angle, unwrapped, rad
inline double yy0 = 0;     // total group delay, ms

// Unwrapping state, reset by the caller before a phase, Nyquist or total group-delay sweep.
inline double ss = 0;   // offset: multiples of 180 deg (phase) or pi (Nyquist)
inline double yy2 = 0;  // previous wrapped phase, deg
inline double fai2 = 0; // previous wrapped Nyquist angle, rad
inline double QQ = 0;   // previous unwrapped total phase, deg
inline double PP = 0;   // previous group-delay difference term, ms

// Scratch: box, filter and total numerator and denominator.
inline double LNR = 0;
inline double LNJ = 0;
inline double LDR = 0;
inline double LDJ = 0;
inline double HNR = 0;
inline double HNJ = 0;
inline double HDR = 0;
inline double HDJ = 0;
inline double NR = 0;
inline double NJ = 0;
inline double DR = 0;
inline double DJ = 0;
inline double NU = 0;
inline double DE = 0;
inline double NU1 = 0;
inline double NU2 = 0;
inline double PH1 = 0;
inline double PH2 = 0;
inline double MM = 0;
inline double NN = 0;
inline double ZVC = 0;

// Every value above, for keeping the state a point left and for clearing it.
inline constexpr std::array kResponsePoint{&k,   &ff,  &f,   &f2,  &yy,  &yyLinea, &xx,  &gg,  &fai, &yy0,
                                           &ss,  &yy2, &fai2, &QQ, &PP,  &LNR,     &LNJ, &LDR, &LDJ, &HNR,
                                           &HNJ, &HDR, &HDJ, &NR,  &NJ,  &DR,      &DJ,  &NU,  &DE,  &NU1,
                                           &NU2, &PH1, &PH2, &MM,  &NN,  &ZVC};

inline void ResetResponsePoint()
{
    for (double* value : kResponsePoint)
        *value = 0;
}

} // namespace orvanta
