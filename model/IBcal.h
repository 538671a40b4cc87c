#pragma once

namespace orvanta {

// Infinite baffle: s^2 / (s^2 + A01inf s + 1) in f = ff/FS. The evaluators read f (and ff
// for the impedance) from ResponsePoint and leave their values there.

// A01inf from QTS, or from QMS for the impedance curves.
void IBcofCal();

void IBAmpCofCal();  // amplitude polynomial: LNR, LNJ, LDR, LDJ
void IBFRcal();      // amplitude, dB of attenuation, into yy
void IBPwDpCofCal(); // displacement polynomial: LNR, LNJ, LDR, LDJ
void IBPWcal();      // power rating: yyLinea in W, yy = log10 of it
void IBIMPcal();     // impedance magnitude into yyLinea (yy untouched)
void IBDPcal();      // displacement, dB (magni 1) or mm (magni 2)
void IBDPoptcal();   // displacement in mm whatever magni is
void IBPHcal();      // phase, degrees
void IBGDcal();      // group delay, ms
void IBNQcal();      // Nyquist point: xx, yy, gg, fai

} // namespace orvanta
