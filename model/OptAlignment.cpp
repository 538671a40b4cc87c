#include "model/OptAlignment.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/SystemCoefficients.h"

#include <array>
#include <cmath>

namespace orvanta {

namespace {

// The fitted tables are single-precision constants: coef2 * Q^2 + coef1 * Q + coef0 per band.
struct Quadratic {
    float a, b, c;
};
using BandTable = std::array<Quadratic, 6>;

// Filter peak frequency in per cent of the reference frequency.
constexpr BandTable kPeakPlus6{{
    {0.0f, -800.0f, 330.0f},
    {4000.0f / 3.0f, -3400.0f / 3.0f, 330.0f},
    {-50.0f, -5.0f, 100.0f},
    {150.0f, -305.0f, 208.0f},
    {0.0f, -50.0f, 100.0f},
    {-2.2204e-13f, -20.0f, 70.0f},
}};
constexpr BandTable kPeakPlus3{{
    {8000.0f, -5400.0f, 1190.0f},
    {4000.0f, -3600.0f, 990.0f},
    {500.0f, -950.0f, 490.0f},
    {750.0f, -1225.0f, 565.0f},
    {150.0f, -305.0f, 213.0f},
    {50.0f, -125.0f, 133.0f},
}};

// Vented-box volume: AL = 100 / D(QTS). The top band of +6 dB repeats band 4.
constexpr BandTable kVolumePlus6{{
    {800.0f, -140.0f, 12.0f},
    {2800.0f / 3.0f, -640.0f / 3.0f, 22.0f},
    {-200.0f, 620.0f, -130.0f},
    {-250.0f, 625.0f, -115.0f},
    {-750.0f, 1525.0f, -515.0f},
    {-250.0f, 625.0f, -115.0f},
}};
constexpr BandTable kVolumePlus3{{
    {800.0f, -60.0f, -3.5527e-14f},
    {2000.0f, -700.0f, 85.0f},
    {0.0f, 750.0f, -175.0f},
    {-1250.0f, 2125.0f, -550.0f},
    {-250.0f, 625.0f, 10.0f},
    {1.5987e-12f, 150.0f, 235.0f},
}};

// Vented-box tuning, both alignments: HH = H(QTS) / 100.
constexpr BandTable kTuning{{
    {3200.0f, -2120.0f, 458.0f},
    {1000.0f, -970.0f, 308.0f},
    {200.0f, -300.0f, 168.0f},
    {100.0f, -180.0f, 132.0f},
    {0.0f, -20.0f, 68.0f},
    {50.0f, -125.0f, 123.0f},
}};

// Index of the band of q; a NaN fails every edge and lands in the top band.
int QBand(double q)
{
    constexpr std::array<double, 5> kEdges{0.25, 0.4, 0.6, 0.8, 1.0};
    int band = 0;
    while (band < static_cast<int>(kEdges.size()) && !(q < kEdges[band]))
        ++band;
    return band;
}

double Evaluate(const BandTable& table, double q)
{
    const Quadratic& t = table[QBand(q)];
    return static_cast<double>(t.a) * std::pow(q, 2) + static_cast<double>(t.b) * q +
           static_cast<double>(t.c);
}

// Sets PDB for the current alignment and gives its columns; null for an OptAlin that is
// neither +6 dB nor +3 dB, in which case nothing is designed.
const BandTable* ChooseAlignment(const BandTable& plus6, const BandTable& plus3)
{
    if (OptAlin == 1) {
        PDB = 6.0;
        return &plus6;
    }
    if (OptAlin == 2) {
        PDB = 3.0;
        return &plus3;
    }
    return nullptr;
}

void PeakOpt(double q, double reference)
{
    if (const BandTable* table = ChooseAlignment(kPeakPlus6, kPeakPlus3))
        FPK = reference * Evaluate(*table, q) / 100;
}

// The Qtc that the box of HH and VAB really has.
double BoxQtc()
{
    return QTS * QA * (VAS + VAB) / (HH * VAB * QA + VAS * QTS);
}

void TotalCompliance()
{
    VAT = 1 / (1 / VAS + 1 / VAB);
    AL2 = VAS / VAT;
}

struct QtcRoot {
    double a;
    double hh;
};

// HH for the target QTC, from the quadratic with single-precision coefficients.
QtcRoot SolveForQtc()
{
    const double a = static_cast<float>(QTS * QTC - QTS * QA);
    const double b = static_cast<float>(QTC * QA);
    const double c = static_cast<float>(-QTS * QTC);
    return {a, (-b - std::pow(std::pow(b, 2) - 4 * a * c, 0.5)) / (2 * a)};
}

void CompleteBoxFromHH(double hh)
{
    HH = hh;
    AL1 = std::pow(HH, 2) - 1;
    VAB = VAS / AL1;
    VB = VAB / CP;
    FC = HH * FS;
    TotalCompliance();
    QTC = BoxQtc();
}

} // namespace

void IBopt()
{
    PeakOpt(QTS, FS);
}

void CPopt()
{
    if (QA == 5)
        CP = 1.2;
    else if (QA == 7)
        CP = 1.1;
    else if (QA == 10 || QA == 15 || QA == 20)
        CP = 1.0;
}

void CBBValin()
{
    VAB = CP * VB;
    AL1 = VAS / VAB;
    HH = std::pow(1 + AL1, 0.5);
    FC = HH * FS;
    QTC = BoxQtc();
    TotalCompliance();
    CBAlart = 1;
}

void CBQTCalin()
{
    QtcRoot root = SolveForQtc();
    if (root.a >= 0 || QTC > 1.0) {
        QTC = 1.0;
        root = SolveForQtc();
        CompleteBoxFromHH(root.hh);
        CBAlart = -1;
    } else if (root.hh > 1.0) {
        CompleteBoxFromHH(root.hh);
        CBAlart = 1;
    } else {
        // No root above 1 (or none at all): the smallest box that is still a closed box.
        CompleteBoxFromHH(1.1);
        CBAlart = 0;
    }
}

void CBopt()
{
    PeakOpt(QTC, FC);
}

void CBBoxOpt()
{
    CPopt();
    QTC = 0.1;
    CBQTCalin();
    if (QTC <= 0.6) {
        QTC = 0.6;
        CBQTCalin();
    }
    CBopt();
}

void VBopt()
{
    const BandTable* volume = ChooseAlignment(kVolumePlus6, kVolumePlus3);
    if (!volume)
        return;
    AL = 100 / Evaluate(*volume, QTS);
    HH = Evaluate(kTuning, QTS) / 100;
    VB1 = VAS / AL;
    FB1 = FS * HH;
    FPK = FB1;
}

} // namespace orvanta
