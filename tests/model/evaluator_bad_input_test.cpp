/*
 * Feeds zero, negative and NaN driver values through design, coefficient calculation and a short
 * sweep for three box systems. Most evaluators run without a check on their result, because
 * reaching the end is the test. Only QTS after the impedance pass and the final amplitude point
 * are asserted.
 */
#include "ResponseReference.h"

#include "model/CBcal.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/OptAlignment.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"
#include "model/VBcal.h"
#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

namespace orvanta {
namespace {

using namespace ref;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Eval = void (*)();
constexpr Eval kIb[] = {IBFRcal, IBPWcal, IBIMPcal, IBDPcal, IBDPoptcal, IBPHcal, IBGDcal, IBNQcal};
constexpr Eval kCb[] = {CBFRcal, CBPWcal, CBIMPcal, CBDPcal, CBDPoptcal, CBPHcal, CBGDcal, CBNQcal};
constexpr Eval kVb[] = {VBFRcal, VBPWcal, VBIMPcal, VBAScal, VBDPcal, VBDPoptcal, VBPHcal, VBGDcal, VBNQcal};
constexpr Eval kCommon[] = {BoostFilterAmp, BoostFilterPh,  BoostFilterGd,  BoostFilterNq,  AmpTotalFreqCal,
                            PwTotalFreqCal, DpTotalFreqCal, PhTotalFreqCal, GdTotalFreqCal, NqTotalFreqCal};

// Fields, documents and messages can hand the model any number: designs and sweeps must end
// and leave IEEE values, never crash or hang.
TEST(EvaluatorBadInputTest, DegenerateDriversFinishWithIeeeValues)
{
    struct Case {
        double qts, fs;
    };
    const Case cases[] = {{0, kFs}, {kNaN, kFs}, {-0.4, kFs}, {kQts, -50}, {kQts, 0}, {kQts, kNaN}};
    for (const Case& c : cases) {
        for (int system : {1, 2, 3}) {
            SetUpDesign(system);
            // The bad values go in after SetUpDesign, which starts from a usable design, and
            // before the design and coefficient steps that have to digest them.
            QTS = c.qts;
            FS = c.fs;
            OptAlin = 1;
            PIN = 2;
            LVP = 20;
            LVD = 40;
            C1 = 0.47;
            CBBoxAlin = 2;
            QTC = 0.6;
            PDB = 6;
            FPK = 45;
            if (system == 3)
                VBopt();
            FilterValueCalc1();
            magni = 2;
            s_Resp = "imp";
            {
                // The scope must close before QTS is checked: coefficients for the impedance view
                // are made inside it, and afterwards QTS has to hold the input again.
                ImpedanceCoefficientsScope scope;
                cofCal();
            }
            // NaN never equals itself, so the NaN input can only pass through isnan.
            EXPECT_TRUE(c.qts == QTS || std::isnan(QTS));
            // The tables differ in length, 8 entries against 9 for the vented box, so spans give
            // the conditional one common type.
            const auto& box = system == 1   ? std::span<const Eval>(kIb)
                              : system == 2 ? std::span<const Eval>(kCb)
                                            : std::span<const Eval>(kVb);
            // Steps of 0.5 are exact in binary, so the loop visits five points, 1000 Hz down to 10
            // Hz, with both ends included.
            for (double logf = 3; logf >= 1; logf -= 0.5) {
                SetPoint(logf);
                for (Eval e : box)
                    e();
                for (Eval e : kCommon)
                    e();
            }
            s_Resp = "amp";
            // The coefficients still belong to the impedance view here, so they are rebuilt before
            // the amplitude is read.
            cofCal();
            SetPoint(2);
            if (system == 1)
                IBFRcal();
            else if (system == 2)
                CBFRcal();
            else
                VBFRcal();
            // A NaN input must show up as NaN in the result instead of turning into a plausible
            // number. For zero and negative inputs no value is prescribed.
            if (std::isnan(c.qts) || std::isnan(c.fs)) {
                EXPECT_TRUE(std::isnan(yy)) << system;
            }
        }
    }
}

} // namespace
} // namespace orvanta
