#include "ModelTestSupport.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/FilterFunc.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/StepPolynomials.h"
#include "model/StepResponse.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/TotalCal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace orvanta;
using Complex = std::complex<double>;
using Poly = std::vector<double>; // highest power first

Complex Eval(const Poly& p, Complex s)
{
    Complex v = 0;
    for (double c : p)
        v = v * s + c;
    return v;
}

Poly Derivative(const Poly& p)
{
    Poly d;
    const auto n = p.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        d.push_back(p[i] * static_cast<double>(n - i));
    return d;
}

// Durand-Kerner: all roots of p at once; enough for the simple roots of these low degrees.
std::vector<Complex> Roots(const Poly& p)
{
    const auto n = p.size() - 1;
    std::vector<Complex> z(n);
    for (std::size_t i = 0; i < n; ++i)
        z[i] = std::pow(Complex(0.4, 0.9), static_cast<double>(i));
    for (int iteration = 0; iteration < 1000; ++iteration) {
        for (std::size_t i = 0; i < n; ++i) {
            Complex q = p[0];
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    q *= z[i] - z[j];
            z[i] -= Eval(p, z[i]) / q;
        }
    }
    return z;
}

// Step response of N/D from its residues: N(0)/D(0) + sum over the poles p of
// N(p) e^(pt) / (p D'(p)).
double ExactStep(const Poly& num, const Poly& den, double t)
{
    const Poly dDen = Derivative(den);
    Complex y = Eval(num, 0) / Eval(den, 0);
    for (Complex p : Roots(den))
        y += Eval(num, p) * std::exp(p * t) / (p * Eval(dDen, p));
    return y.real();
}

// The step graph's time grid for FS 50 Hz on its 50 ms window: t = 0.05, 0.10, ... in single
// precision up to T = 16.67 (t = 0 is exact by definition and left out).
std::vector<float> StepGrid()
{
    std::vector<float> grid;
    const float end = 16.67f;
    for (float t = 0.05f; end >= t; t = static_cast<float>(t + 0.05))
        grid.push_back(t);
    return grid;
}

class StepResponseTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        StartWithTestDriver();
        EulerTransform();
    }
};

TEST_F(StepResponseTest, EulerWeightsAreTailSumsOfTheBinomialRow)
{
    struct Case {
        std::int32_t digt;
        std::vector<double> weights; // Euler[0 .. DIGT + 1]
    };
    const Case cases[] = {
        {6, {64, 63, 57, 42, 22, 7, 1, 0}},
        {3, {8, 7, 4, 1, 0}},
        {0, {1, 0}},
    };
    for (const Case& c : cases) {
        Euler.fill(-1);
        DIGT = c.digt;
        EulerTransform();
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            EXPECT_EQ(Euler[i], c.weights[i]) << "DIGT " << c.digt << " index " << i;
    }
}

TEST_F(StepResponseTest, TimeZeroReturnsOneWithoutEvaluating)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    NUO = 2;
    DEO = 3;
    NUT.fill(nan);
    DET.fill(nan);
    EXPECT_EQ(InverseLaplaceTransform(0.0f), 1.0);
    EXPECT_TRUE(std::isnan(InverseLaplaceTransform(1.0f)));
}

TEST_F(StepResponseTest, SubroutineIsMinusImaginaryPartOfTheLoadedRatio)
{
    // s^2 / (s^3 + 2 s^2 + s) at s = 1 + j: 2j / (-1 + 7j) = (14 - 2j) / 50, by hand.
    A01inf = 2;
    IBStepSubstitution();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_DOUBLE_EQ(SubroutineInverseLaplaceTransform(1, nan, 1, nan, 1), 0.04);
    EXPECT_DOUBLE_EQ(SubroutineInverseLaplaceTransform(1, nan, 1, nan, -1), -0.04);
}

TEST_F(StepResponseTest, InfiniteBaffleMatchesTheHandComputedScheme)
{
    A01inf = std::sqrt(2.0);
    IBStepSubstitution();
    struct Case {
        float t;
        double scheme; // the 8 + 6-term sum with single-precision sigma, h, omega, scale (python3)
        double approx; // the rounded values the step graph is known for
    };
    const Case cases[] = {
        {0.1f, 0.8635588741007003, 0.864},
        {1.0f, 0.05453679990862129, 0.055},
        {2.0f, -0.20222149597612757, -0.202},
    };
    for (const Case& c : cases) {
        const double v = InverseLaplaceTransform(c.t);
        EXPECT_NEAR(v, c.scheme, 1e-13) << "t " << c.t;
        EXPECT_NEAR(v, c.approx, 5e-4) << "t " << c.t;
    }
}

TEST_F(StepResponseTest, BoxStepsMatchTheExactResponseOverTheGraphWindow)
{
    struct Case {
        const char* name;
        std::int32_t system;
        void (*load)();
    };
    const Case cases[] = {
        {"infinite baffle", 1, IBStepSubstitution},
        {"closed box", 2, CBStepSubstitution},
        {"vented box", 3, VBStepSubstitution},
    };
    // The test driver's +6 dB optimum boxes.
    VB = 70.57;
    QA = 10;
    CBBoxAlin = 1;
    VB1 = 86;
    FB1 = 40;
    QL = 7;
    for (const Case& c : cases) {
        SysSelBtnNum = c.system;
        cofCal();
        c.load();
        Poly num, den; // H(s) of the box, without the step's 1/s
        switch (c.system) {
        case 1:
            num = {1, 0, 0};
            den = {1, A01inf, 1};
            break;
        case 2:
            num = {1, 0, 0};
            den = {1, A01, A02};
            break;
        default:
            num = {B01, 0, 0, 0, 0};
            den = {A01, A02, A03, A04, 1};
            break;
        }
        double worst = 0;
        for (float t : StepGrid())
            worst = std::max(worst, std::abs(InverseLaplaceTransform(t) - ExactStep(num, den, t)));
        // The scheme itself reaches about 1e-4 late in the window.
        EXPECT_LT(worst, 2e-4) << c.name;
    }
}

TEST_F(StepResponseTest, FilterStepMatchesTheExactResponseOnItsOwnTimeUnit)
{
    // The +6 dB filter peaking at 45 Hz with 0.47 uF capacitors.
    C10 = 0.47e-6;
    R1 = 2099;
    R2 = 31175;
    f2 = PI2 * 45;
    FilterCofCal();
    FilterStepSubstitution();
    // In 10 ms units: s = 100 s'.
    const Poly num = {A11 * 1e4, 0, 0};
    const Poly den = {A11 * 1e4, A12 * 1e2, 1};
    for (float t : StepGrid()) {
        const float tf = t * 0.4262f;
        const double error = std::abs(InverseLaplaceTransform(tf) - ExactStep(num, den, tf));
        // The 8 + 6-term sum loses accuracy as the filter's time grows.
        EXPECT_LT(error, tf <= 3 ? 1e-4 : 1e-3) << "t " << tf;
    }
}

TEST_F(StepResponseTest, LoadingReplacesThePolynomials)
{
    SysSelBtnNum = 3;
    VB1 = 86;
    FB1 = 40;
    QL = 7;
    cofCal();
    VBStepSubstitution();
    EXPECT_EQ(NUO, 4);
    EXPECT_EQ(DEO, 5);
    const double box = InverseLaplaceTransform(2.0f);

    A11 = 1e-4;
    A12 = 1e-2;
    FilterStepSubstitution();
    EXPECT_EQ(NUO, 2);
    EXPECT_EQ(DEO, 3);
    EXPECT_NE(InverseLaplaceTransform(2.0f), box);

    VBStepSubstitution();
    EXPECT_EQ(InverseLaplaceTransform(2.0f), box);
}

// The kept samples must follow every input of the transform: each step changes one and the
// samples must equal the transform computed afresh, to the bit.
TEST_F(StepResponseTest, KeptStepSamplesFollowEveryInput)
{
    SysSelBtnNum = 3;
    VB1 = 86;
    FB1 = 40;
    QL = 7;
    cofCal();
    A11 = 1e-4;
    A12 = 1e-2;
    EulerTransform();
    std::vector<float> times;
    for (float t = 0; t <= 6; t += 0.05f)
        times.push_back(t);

    const auto expectFresh = [&](float factor, const char* step) {
        const std::vector<double> samples = StepSamples(times, factor);
        ASSERT_EQ(samples.size(), times.size()) << step;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const double fresh = InverseLaplaceTransform(times[i] * factor);
            EXPECT_EQ(std::memcmp(&samples[i], &fresh, sizeof fresh), 0) << step << " at t " << times[i];
        }
    };
    VBStepSubstitution();
    expectFresh(1, "box");
    FilterStepSubstitution();
    expectFresh(0.4262f, "filter");
    VBStepSubstitution();
    expectFresh(1, "box again");
    NUT[1] *= 1.5;
    expectFresh(1, "a stronger numerator");
    DET[2] *= 1.1;
    expectFresh(1, "another denominator");
    --NUO;
    expectFresh(1, "a numerator one degree lower");
    --DEO;
    expectFresh(1, "a denominator one degree lower");
    Euler[1] *= 0.5;
    expectFresh(1, "another Euler weight");
    DIGT = 5;
    expectFresh(1, "fewer Euler terms");
    expectFresh(0.5f, "another factor");
    times.pop_back();
    expectFresh(1, "a shorter grid");
    times.back() = std::nextafter(times.back(), 0.0f);
    expectFresh(1, "a different last time");
    CBStepSubstitution();
    expectFresh(1, "another degree");
}

} // namespace
