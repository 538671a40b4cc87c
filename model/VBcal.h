#pragma once

#include <cmath>

namespace orvanta {

// Vented box: B01 s^4 / (A01 s^4 + A02 s^3 + A03 s^2 + A04 s + 1) in f = ff/FS. The
// evaluators read f (and ff for the impedance) from ResponsePoint and leave their values there.

// HH, AL, A01..A04 and B01..B03 from FB1, VB1 and QL, with QMS for the impedance curves.
void VBcofCal();

void VBAmpCofCal();  // amplitude polynomial: LNR, LNJ, LDR, LDJ
void VBFRcal();      // amplitude, dB of attenuation, into yy
void VBPwDpCofCal(); // displacement polynomial: LNR, LNJ, LDR, LDJ
void VBPWcal();      // power rating: yyLinea in W, yy = log10 of it
void VBIMPcal();     // impedance magnitude into yyLinea (yy untouched)
void VBAScal();      // vent air velocity, m/s, into yy

// The powers of f that the air velocity takes, std::pow's own values: a search that sweeps one
// grid many times works them out once.
struct FrequencyPowers {
    double f2, f3, f4;
    static FrequencyPowers Of(double f) { return {std::pow(f, 2), std::pow(f, 3), std::pow(f, 4)}; }
    // The same values, kept for the last few thousand f: every redraw sweeps the same grid again.
    static FrequencyPowers Kept(double f);
};
// VBAScal at the current f, whose powers are given: the same value to the bit.
void VBAScal(const FrequencyPowers& p);
void VBDPcal();    // displacement, dB (magni 1) or mm (magni 2)
void VBDPoptcal(); // displacement in mm whatever magni is
void VBPHcal();    // phase, degrees, unwrapped across points
void VBGDcal();    // group delay, ms
void VBNQcal();    // Nyquist point, unwrapped both ways

} // namespace orvanta
