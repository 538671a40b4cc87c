#include "model/SpConCal.h"

#include "model/DriverParameters.h"
#include "model/SpeakerConnection.h"

#include <array>

namespace orvanta {

namespace {

// Factors of the base member for each connection. Halving is written as 0.5: x * 0.5 and
// x / 2.0 are the same IEEE result.
struct ConnectionFactors {
    double vas, efi, pemx, vd, sd, re, le;
};

constexpr std::array<ConnectionFactors, 5> kFactors{{
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, // Single
    {2.0, 2.0, 2.0, 2.0, 2.0, 0.5, 0.5}, // Dual Parallel
    {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}, // Dual Series
    {0.5, 0.5, 2.0, 1.0, 1.0, 0.5, 0.5}, // Push-Pull Parallel
    {0.5, 0.5, 2.0, 1.0, 1.0, 2.0, 2.0}, // Push-Pull Series
}};

} // namespace

void SpconCal()
{
    if (SpConNum < 1 || SpConNum > static_cast<int>(kFactors.size()))
        return;
    const ConnectionFactors& k = kFactors[SpConNum - 1];
    FS = FS2;
    VAS = VAS2 * k.vas;
    QTS = QTS2;
    QES = QES2;
    QMS = QMS2;
    EFI = EFI2 * k.efi;
    PEMX = PEMX2 * k.pemx;
    VD = VD2 * k.vd;
    SD = SD2 * k.sd;
    RE = RE2 * k.re;
    LE = LE2 * k.le;
}

} // namespace orvanta
