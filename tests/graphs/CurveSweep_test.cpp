#include "graphs/CurveSweep.h"
#include "model/DriverParameters.h"
#include "model/FilterDesign.h"
#include "model/ResponsePoint.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

int evaluations = 0;
std::vector<double> mapped;

// Reads inputs of every kind the kept sweep follows, and writes point state and a coefficient.
void Evaluator()
{
    ++evaluations;
    yy = A01 * f + f2 + FS + R1 + R2 + C10 + SysSelBtnNum + ss + (ImpedanceCoefficients ? 1 : 0);
    ss = ss + 1;
    NU = yy * 2;
    A11 = yy;
}

void Mapped()
{
    mapped.push_back(yy + NU);
}

std::vector<double> Everything()
{
    std::vector<double> values;
    for (double* v : kResponsePoint)
        values.push_back(*v);
    for (double* v : kSystemCoefficients)
        values.push_back(*v);
    return values;
}

void Design()
{
    ResetResponsePoint();
    ResetSystemCoefficients();
    A01 = 2;
    FS = 40;
    R1 = 1000;
    R2 = 3000;
    C10 = 1e-7;
    SysSelBtnNum = 3;
}

// A redraw of the same inputs replays every point as evaluated and leaves the same state; any
// input changed, down to the sign of a zero, evaluates again.
TEST(KeptSweep, ReplaysOnlyTheSameInputs)
{
    struct Change {
        const char* name;
        std::function<void()> change;
        unsigned inputs = ReadsBoth;
    };
    const Change changes[] = {
        {"a coefficient", [] { A01 = 3; }},
        {"the last coefficient", [] { SPL1 = 1; }},
        {"a coefficient from 0 to -0", [] { A04 = -0.0; }},
        {"point state left by another sweep", [] { LNR = 5; }},
        {"the last point value", [] { ZVC = 1; }},
        {"FS", [] { FS = 41; }},
        {"R1", [] { R1 = 1001; }},
        {"R2", [] { R2 = 2999; }},
        {"C1", [] { C10 = 2e-7; }},
        {"the system", [] { SysSelBtnNum = 2; }},
        {"the impedance set-up", [] { ImpedanceCoefficients = true; }},
        {"the frequencies read", [] {}, ReadsF},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        KeptSweep kept;
        Design();
        evaluations = 0;
        mapped.clear();
        kept.run(3, -0.01, ReadsBoth, Evaluator, Mapped);
        const int points = evaluations;
        ASSERT_GT(points, 0);
        const std::vector<double> first = mapped;
        const std::vector<double> after = Everything();

        Design();
        mapped.clear();
        kept.run(3, -0.01, ReadsBoth, Evaluator, Mapped);
        EXPECT_EQ(evaluations, points) << "unchanged inputs are replayed";
        EXPECT_EQ(mapped, first);
        EXPECT_EQ(std::memcmp(Everything().data(), after.data(), after.size() * sizeof(double)), 0)
            << "the replay leaves the state the evaluation left";

        Design();
        c.change();
        kept.run(3, -0.01, c.inputs, Evaluator, Mapped);
        EXPECT_EQ(evaluations, 2 * points) << "a changed input is evaluated again";
    }
    ImpedanceCoefficients = false;
}

// The mapping writes point state too, as the curves' mappings write the point record's x and y:
// a replay still meets at every point the state the evaluation met, also where the evaluator sets
// a value to the same constant at each point and the mapping overwrites it.
TEST(KeptSweep, AReplayMeetsTheStatesTheEvaluationMet)
{
    const auto evaluate = [] {
        ++evaluations;
        yy = A01 * f;
        PP = 7;
    };
    std::vector<std::array<double, 5>> seen;
    const auto mapping = [&seen] {
        seen.push_back({yy, PP, QQ, gg, MM});
        PP = -1;
        QQ = QQ + yy;
        gg = 3;
        MM = MM + 1;
    };
    KeptSweep kept;
    Design();
    evaluations = 0;
    kept.run(3, -0.01, ReadsBoth, evaluate, mapping);
    const auto first = seen;
    const std::vector<double> after = Everything();
    ASSERT_GT(first.size(), 2u);

    Design();
    seen.clear();
    kept.run(3, -0.01, ReadsBoth, evaluate, mapping);
    EXPECT_EQ(evaluations, int(first.size())) << "replayed";
    EXPECT_EQ(seen, first);
    EXPECT_EQ(std::memcmp(Everything().data(), after.data(), after.size() * sizeof(double)), 0);
}

// A walk to the pointer: its end state is set again for the same inputs, point and curve.
TEST(KeptSweep, WalksAgainOnlyForAnotherPointCurveOrInput)
{
    KeptSweep kept;
    int walks = 0;
    const auto walk = [&walks] {
        ++walks;
        for (k = 3; k >= 1.5; k = k - 0.25) {
            f = k / FS;
            Evaluator();
        }
    };
    Design();
    kept.walk(1.5, 1, walk);
    const std::vector<double> after = Everything();
    Design();
    kept.walk(1.5, 1, walk);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(std::memcmp(Everything().data(), after.data(), after.size() * sizeof(double)), 0);

    const struct {
        const char* name;
        double to;
        std::int32_t curve;
        std::function<void()> change;
    } changes[] = {
        {"another point", 1.75, 1, [] {}},
        {"another curve", 1.5, 2, [] {}},
        {"another filter", 1.5, 1, [] { R2 = 3001; }},
        {"another pointer frequency", 1.5, 1, [] { ff = 100; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        Design();
        kept.walk(1.5, 1, walk);
        const int before = walks;
        Design();
        c.change();
        kept.walk(c.to, c.curve, walk);
        EXPECT_EQ(walks, before + 1);
    }
}

} // namespace
