#include "ResponseReference.h"

#include "model/CBcal.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/SystemCoefficients.h"
#include "model/VBcal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvanta {
namespace {

using namespace ref;

constexpr double kFrequencies[] = {10, 23.7, 40, 50, 86.6, 150, 420, 1000};

struct BoxCase {
    int system;
    void (*amplitude)();
};
constexpr BoxCase kBoxes[] = {{1, IBFRcal}, {2, CBFRcal}, {3, VBFRcal}};

TEST(AmplitudeTest, BoxAmplitudesMatchTheTextbookHighPass)
{
    for (const BoxCase& c : kBoxes) {
        SetUpDesign(c.system);
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            c.amplitude();
            EXPECT_NEAR(yy, Att(BoxH(c.system, hz)), 1e-9) << "system " << c.system << " at " << hz;
        }
    }
}

TEST(AmplitudeTest, FilterAndTotalMatchTheProductOfBoxAndFilter)
{
    for (const BoxCase& c : kBoxes) {
        SetUpDesign(c.system);
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            BoostFilterAmp();
            const double filter = yy;
            EXPECT_NEAR(filter, Att(FilterH(hz)), 1e-9) << hz;
            AmpTotalFreqCal();
            EXPECT_NEAR(yy, Att(BoxH(c.system, hz) * FilterH(hz)), 1e-9)
                << "system " << c.system << " at " << hz;
            c.amplitude();
            EXPECT_NEAR(yy + filter, Att(BoxH(c.system, hz) * FilterH(hz)), 1e-9);
        }
    }
}

TEST(AmplitudeTest, WorkedPoints)
{
    // Infinite baffle at FS: -10 log10(QTS^2), about 7.96 dB down.
    SetUpDesign(1);
    SetPoint(std::log10(kFs));
    IBFRcal();
    EXPECT_NEAR(yy, -20 * std::log10(kQts), 1e-12);
    EXPECT_NEAR(yy, 7.96, 0.005);

    // Closed box at FC: the attenuation is -20 log10 of the box's polynomial Q.
    SetUpDesign(2);
    const double q = 1 / (1 / (kQts * CbHh()) + 1 / kQa);
    SetPoint(std::log10(kFs * CbHh()));
    CBFRcal();
    EXPECT_NEAR(yy, -20 * std::log10(q), 1e-9);
    EXPECT_NEAR(yy, -10 * std::log10(A02 / std::pow(A01, 2)), 1e-9);

    // The filter peaks at FPK with a gain of PDB, up to the whole-ohm resistors.
    SetPoint(std::log10(45));
    BoostFilterAmp();
    EXPECT_NEAR(yy, -6, 0.01);

    // Far above resonance everything passes.
    for (const BoxCase& c : kBoxes) {
        SetUpDesign(c.system);
        SetPoint(6);
        c.amplitude();
        EXPECT_NEAR(yy, 0, 1e-3);
        AmpTotalFreqCal();
        EXPECT_NEAR(yy, 0, 1e-3);
    }

    // f = 0 is an infinite attenuation, not a failure.
    SetUpDesign(1);
    f = 0;
    IBFRcal();
    EXPECT_EQ(yy, INFINITY);
}

TEST(AmplitudeTest, SetUpsDeriveTheCoefficients)
{
    SetUpDesign(1);
    EXPECT_DOUBLE_EQ(A01inf, 1 / kQts);

    // The closed box is designed again from VB at every set-up.
    SetUpDesign(2);
    VB = 25;
    cofCal();
    EXPECT_NEAR(FC, kFs * std::sqrt(1 + kVas / 25), 1e-9);
    EXPECT_NEAR(A02, 1 + kVas / 25, 1e-12);

    // From a target Qtc of 0.6: HH about 1.555, FC about 77.73 Hz, VB about 70.57 litres.
    CBBoxAlin = 2;
    QTC = 0.6;
    cofCal();
    EXPECT_NEAR(HH, 1.555, 5e-4);
    EXPECT_NEAR(FC, 77.73, 5e-3);
    EXPECT_NEAR(VB, 70.57, 5e-3);
    EXPECT_EQ(CBAlart, 1);

    SetUpDesign(3);
    EXPECT_DOUBLE_EQ(HH, kFb1 / kFs);
    EXPECT_DOUBLE_EQ(AL, kVas / kVb1);

    // Every set-up clears the level offset; an unknown system prepares nothing.
    for (int system : {1, 2, 3}) {
        SetUpDesign(system);
        siftUpDwn = 3;
        cofCal();
        EXPECT_EQ(siftUpDwn, 0);
    }
    SetUpDesign(1);
    SysSelBtnNum = 4;
    A01inf = 123;
    siftUpDwn = 3;
    cofCal();
    EXPECT_EQ(A01inf, 123);
    EXPECT_EQ(siftUpDwn, 3);
}

// The mechanical Q replaces QTS only for the impedance curves, never for a design that runs
// while the impedance graph is on screen.
TEST(AmplitudeTest, QmsStandsForQtsOnlyInsideTheImpedanceScope)
{
    struct Case {
        int system;
        double* coefficient; // one that holds 1/QTS
    };
    const Case cases[] = {{1, &A01inf}, {2, &B01}, {3, &B03}};
    struct View {
        const char* resp;
        bool scope;
        double q;
    };
    const View views[] = {
        {"amp", false, kQts}, {"imp", false, kQts}, {"amp", true, kQts}, {"imp", true, kQms}};
    for (const Case& c : cases) {
        for (const View& v : views) {
            SetUpDesign(c.system);
            s_Resp = v.resp;
            if (v.scope) {
                ImpedanceCoefficientsScope scope;
                cofCal();
            } else {
                cofCal();
            }
            EXPECT_DOUBLE_EQ(*c.coefficient, 1 / v.q)
                << "system " << c.system << " " << v.resp << " " << v.scope;
            EXPECT_EQ(QTS, kQts);
            EXPECT_FALSE(ImpedanceCoefficients);
        }
    }

    // The closed box itself is still designed with QTS.
    SetUpDesign(2);
    const double fc = FC, qtc = QTC;
    s_Resp = "imp";
    {
        ImpedanceCoefficientsScope scope;
        cofCal();
    }
    EXPECT_EQ(FC, fc);
    EXPECT_EQ(QTC, qtc);
    EXPECT_DOUBLE_EQ(A01, 1 / kQms + AL2 / (HH * QA));
}

} // namespace
} // namespace orvanta
