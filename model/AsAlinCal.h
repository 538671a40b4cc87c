#pragma once

#include "model/ResponsePoint.h"
#include "model/ResponseView.h"

#include <cmath>

namespace orvanta {

// Automatic vent sizing of the committed vented box: one circular vent against a limit on
// the peak air velocity at PIN. It tries a port of length LVP, then a duct of length LVD,
// then a duct enlarged until the limit is met, and commits the result for all four vent kinds.

inline constexpr double kVentVelocityLimit = 14.5; // m/s

// Which trial ended the sizing.
enum class VentSizing { Port, Duct, EnlargedDuct };

// The entry point: runs AsVentOpt2. Every sizing that commits leaves one vent of each kind:
// committed and working counts 1, the initialised flags 0. A sizing that cannot compute the
// velocity of a trial vent, or whose vent would not be finite, refuses: it returns false and
// leaves the committed vent, its radios and SV11 as they were.
bool AsVentOpt();
// The sizing sequence.
bool AsVentOpt2();

// Whether a design may take this input power (W) and baffle thickness (mm): the power above
// 0.4 W, the thickness at least 3 mm, and the automatic sizing, tried with them and the duct
// length max(LVD, thickness + 20), gives a finite vent. The trial sizes the vented box of the
// design in the records when a vented design is shown (RespWndFlag 1), else the optimum vented
// box of the working driver (of the base driver while the working one has no Fs). It changes
// nothing.
bool SetupValuesAcceptable(double power, double thickness);

// Peak air velocity of one circular vent of diameter DV into ASmini (SV11 and VEL on the way):
// the first local maximum over 10 Hz to 1 kHz, or the value one point before a later, higher
// top when the curve rises above it again; not a number when the velocity at some point is not
// finite.
void AsMiniCal();

// One step of that peak search at a later point with the new value v; yy1 holds the previous
// value, `fallen` becomes 1 at the first fall. G2 holds the peak.
template <class Flag> void PeakSearchStep(Flag& fallen, double v)
{
    if (fallen == 0 && std::abs(v) < std::abs(yy1)) {
        G1 = std::abs(yy1);
        fallen = 1;
        G2 = std::abs(yy1);
    }
    if (std::abs(v) > G1 && std::abs(yy1) < std::abs(v) && G1 > G2)
        G2 = std::abs(yy1);
    G1 = std::abs(v);
    yy1 = v;
}

// Coarse diameter search on the 10 mm grid, then the fine search in 1 mm steps. Each goes
// towards the limit from the side ASmini is on and stops on the first diameter past it.
void AsAlin2();
void AsAlin3();

// The commit, told which trial ended the sizing: runs VentParameterChange1.
void AsAlin(VentSizing outcome);
// Writes the committed copy from the automatic working values; rectangular vents become
// squares of the circular vents' total areas.
void VentParameterChange1(VentSizing outcome);

} // namespace orvanta
