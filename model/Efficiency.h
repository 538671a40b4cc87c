#pragma once

namespace orvanta {

// Sound radiated into half space; pressures referred to 20 uPa, powers to 1e-12 W.

// QES = 1.1 QTS when QES is not given (0 or less); a NaN is left as it is.
void QEScal();

// N0 from EFI when given, else from the Thiele/Small parameters (setting the default QES).
void N0cal();

// cofCal, N0 and the sensitivity SPL at 1 W, 1 m.
void SPLcal();

// Cone-displacement scale XD for PIN (through SPL1 and PA), then cofCal.
void dpParaCal();

// Level ADB and pressure PA for PIN, cofCal, and for a vented box the vent velocity scale VEL.
void asPlot3();

} // namespace orvanta
