#pragma once

namespace orvanta {

// Closed box: s^2 / (s^2 + A01 s + A02) in f = ff/FS. The evaluators read f (and ff for the
// impedance) from ResponsePoint and leave their values there.

// Designs the box again from VB or QTC (by CBBoxAlin, with the driver's QTS), then A01, A02
// and B01, from QMS for the impedance curves.
void CBcofCal();

void CBAmpCofCal();  // amplitude polynomial: LNR, LNJ, LDR, LDJ
void CBFRcal();      // amplitude, dB of attenuation, into yy
void CBPwDpCofCal(); // displacement polynomial: LNR, LNJ, LDR, LDJ
void CBPWcal();      // power rating: yyLinea in W, yy = log10 of it
void CBIMPcal();     // impedance magnitude into yyLinea (yy untouched)
void CBDPcal();      // displacement, dB (magni 1) or mm (magni 2)
void CBDPoptcal();   // displacement in mm whatever magni is
void CBPHcal();      // phase, degrees
void CBGDcal();      // group delay, ms
void CBNQcal();      // Nyquist point: xx, yy, gg, fai

} // namespace orvanta
