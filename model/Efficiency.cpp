#include "model/Efficiency.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/TotalCal.h"
#include "model/VentDesign.h"

#include <cmath>

namespace orvanta {

namespace {

// dB SPL at 1 m in half space for an acoustic power of `watts`.
double HalfSpaceLevel(double watts)
{
    return 10 * std::log10(watts / (std::pow(10, -12) * PI2));
}

// Pressure in Pa at 1 m for a level in dB SPL.
double PressureOf(double level)
{
    return std::pow(10, level / 20 + std::log10(2 * std::pow(10, -5)));
}

} // namespace

void QEScal()
{
    if (QES <= 0)
        QES = 1.1 * QTS;
}

void N0cal()
{
    if (EFI > 0 || std::isnan(EFI)) {
        N0 = EFI / 100;
        return;
    }
    QEScal();
    N0 = 4 * std::pow(pi, 2) / std::pow(C, 3) * std::pow(FS, 3) * VAS / 1000 / QES;
}

void SPLcal()
{
    cofCal();
    N0cal();
    SPL = HalfSpaceLevel(N0);
}

void dpParaCal()
{
    N0cal();
    SPL1 = HalfSpaceLevel(PIN * N0);
    // Down to 1 Hz along the infinite baffle's response.
    f = 1 / FS;
    A01 = 1 / QTS;
    SPL1 = SPL1 + 10 * std::log10(std::pow(f, 4) / (std::pow(1 - std::pow(f, 2), 2) + std::pow(A01 * f, 2)));
    PA = PressureOf(SPL1);
    XD = PA / (PI2 * LO * SD / std::pow(100, 2)) * 1000;
    cofCal();
}

void asPlot3()
{
    N0cal();
    ADB = HalfSpaceLevel(PIN * N0);
    PA = PressureOf(ADB);
    cofCal();
    if (SysSelBtnNum == 3)
        VEL = PA / (LO * SV11 * FB1);
}

} // namespace orvanta
