#include "ModelTestSupport.h"
#include "model/AlertHook.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/FilterFunc.h"
#include "model/OptAlignment.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace orvanta {
namespace {

class FilterDesignTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        StartWithTestDriver();
        s_Resp = "amp";
        QA = 10;
        QL = 7;
        C1 = 0.47;
        SetModelAlertHook([this](ModelAlert a) {
            alerts.push_back(a);
            alertQtc.push_back(QTC);
        });
    }
    void TearDown() override { ResetAlertHook(); }

    std::vector<ModelAlert> alerts;
    std::vector<double> alertQtc; // QTC as the alert text reads it
};

TEST_F(FilterDesignTest, WorkedFilters)
{
    // R1 and R2: python3 from the closed forms, rounded to whole ohms.
    struct Case {
        double pdb, fpk, pnu, qpk, fcc, r1, r2;
    };
    const Case cases[] = {
        {6, 45, 1.995, 1.927, 41.86, 2099, 31175},
        {3, 95, 1.413, 1.305, 79.84, 1625, 11068},
        {0.5, 40, 1.059, 0.864, 22.97, 8534, 25466},
        {20, 40, 10.0, 9.987, 39.90, 425, 169527},
    };
    for (const Case& c : cases) {
        SysSelBtnNum = 1;
        PDB = c.pdb;
        FPK = c.fpk;
        FilterValueCalc1();
        EXPECT_NEAR(PNU, c.pnu, 5e-4) << c.pdb;
        EXPECT_NEAR(QPK, c.qpk, 5e-4) << c.pdb;
        EXPECT_NEAR(FCC, c.fcc, 5e-3) << c.pdb;
        EXPECT_EQ(R1, c.r1) << c.pdb;
        EXPECT_EQ(R2, c.r2) << c.pdb;
        EXPECT_DOUBLE_EQ(C10, 0.47e-6);

        // The section really peaks by PDB at FPK: |H| of the equal-capacitor high-pass with
        // w0 = 1/(C sqrt(R1 R2)) and Q = sqrt(R2/R1)/2, before the resistors were rounded.
        const double w0 = 2 * std::numbers::pi * FCC;
        const std::complex<double> s(0, c.fpk / FCC);
        const double gain = std::abs(s * s / (s * s + s / QPK + 1.0));
        EXPECT_NEAR(20 * std::log10(gain), c.pdb, 1e-9) << c.pdb;
        EXPECT_NEAR(1 / (C10 * std::sqrt(R1 * R2)), w0, 1e-3 * w0);
        EXPECT_NEAR(std::sqrt(R2 / R1) / 2, QPK, 1e-3 * QPK);
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(FilterDesignTest, CapacitorScalesTheResistorsOnly)
{
    SysSelBtnNum = 1;
    PDB = 6;
    FPK = 45;
    FilterValueCalc1();
    const double qpk = QPK, fcc = FCC, r0 = R0;
    C1 = 0.94;
    R1R2Calc();
    EXPECT_EQ(QPK, qpk);
    EXPECT_EQ(FCC, fcc);
    EXPECT_DOUBLE_EQ(R0, r0 / 2);
    EXPECT_EQ(R1, std::rint(2099.050013848146 / 2)); // python3, unrounded R1 of the 0.47 uF design
    EXPECT_EQ(R2, std::rint(31175.291430764886 / 2));
}

TEST_F(FilterDesignTest, ClosedBoxQtcAlerts)
{
    // The Qtc of the smallest box, FC = 1.1 FS: QTS QA (VAS + VAB) / (HH VAB QA + VAS QTS).
    const double hh = 1.1, vab = 100 / (hh * hh - 1);
    const double smallest = 0.4 * 10 * (100 + vab) / (hh * vab * 10 + 100 * 0.4);
    struct Case {
        std::int32_t alin;
        double target;
        std::vector<ModelAlert> alerts;
        double qtc; // shown and kept
    };
    const Case cases[] = {
        {2, 0.3, {ModelAlert::CBQtcSmall}, std::rint(1000 * smallest) / 1000},
        {2, 1.2, {ModelAlert::CBQtcLarge}, 1.0},
        {2, 10, {ModelAlert::CBQtcLarge}, 1.0},
        {2, 0.6, {}, 0.6},
        {1, 0, {}, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        alerts.clear();
        alertQtc.clear();
        SysSelBtnNum = 2;
        CBBoxAlin = c.alin;
        QTC = c.target;
        VB = 50;
        PDB = 6;
        FPK = 60;
        FilterValueCalc1();
        EXPECT_EQ(alerts, c.alerts) << c.target;
        EXPECT_EQ(CBAlart, 1);
        if (!alertQtc.empty()) {
            EXPECT_NEAR(alertQtc[0], c.qtc, 1e-6) << c.target;
        }
        if (!std::isnan(c.qtc)) {
            EXPECT_NEAR(QTC, c.qtc, 1e-6) << c.target;
        }
    }
    EXPECT_NEAR(smallest, 0.437, 5e-4);
}

TEST_F(FilterDesignTest, VentedBoxGetsCoefficientsAndAVent)
{
    SysSelBtnNum = 3;
    OptAlin = 1;
    PIN = 2;
    LVP = 20;
    LVD = 40;
    VBopt();
    FilterValueCalc1();
    EXPECT_DOUBLE_EQ(HH, FB1 / FS);
    EXPECT_GT(CircPortDV1, 0);
    EXPECT_GT(SV11, 0);
    EXPECT_TRUE(alerts.empty());
}

// A design made while the impedance graph is shown must give the same vent as any other.
TEST_F(FilterDesignTest, ImpedanceViewDoesNotChangeTheVent)
{
    struct Vent {
        double port, duct, sv11;
        std::int32_t form, radio;
    };
    std::vector<Vent> vents;
    for (const char* view : {"amp", "imp"}) {
        StartWithTestDriver();
        QL = 7;
        C1 = 0.47;
        s_Resp = view;
        SysSelBtnNum = 3;
        OptAlin = 1;
        PIN = 2;
        LVP = 20;
        LVD = 40;
        VBopt();
        FilterValueCalc1();
        EXPECT_EQ(QTS, 0.4);
        vents.push_back({CircPortDV1, CircDuctDV1, SV11, VentForm1, CircVentRadio1});
    }
    EXPECT_EQ(vents[0].port, vents[1].port);
    EXPECT_EQ(vents[0].duct, vents[1].duct);
    EXPECT_EQ(vents[0].sv11, vents[1].sv11);
    EXPECT_EQ(vents[0].form, vents[1].form);
    EXPECT_EQ(vents[0].radio, vents[1].radio);
    // The port of about 66.8 mm passes at 2 W.
    EXPECT_EQ(vents[1].radio, 1);
    EXPECT_NEAR(vents[1].port, 66.8, 0.05);
}

TEST_F(FilterDesignTest, DegenerateBoostGivesIeeeValues)
{
    SysSelBtnNum = 1;
    FPK = 45;
    PDB = 0;
    FilterValueCalc1();
    // Q = 1/sqrt(2) in double leaves FCC a rounding error above 0, so "infinite" resistors
    // come out as some 10^11 ohms.
    EXPECT_LT(FCC, 1e-5);
    EXPECT_GT(R1, 1e10);
    EXPECT_GT(R2, 1e10);
    PDB = -3;
    FilterValueCalc1();
    EXPECT_TRUE(std::isnan(QPK));
    EXPECT_TRUE(std::isnan(R1));
}

} // namespace
} // namespace orvanta
