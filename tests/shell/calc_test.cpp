#include "ResponseWindowTestSupport.h"

#include "graphs/ResponsePlot.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/SharedDefaults.h"
#include "model/VentDesign.h"
#include "platform/NumberText.h"
#include "shell/ResponseFields.h"

#include <QComboBox>

#include <cmath>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;

// Every value a "Calc." may change.
struct Design {
    double pdb, fpk, vb, fc, qtc, vb1, fb1, c1, r1, r2, qpk, fcc, ventDiameter;

    static Design Now() { return {PDB, FPK, VB, FC, QTC, VB1, FB1, C1, R1, R2, QPK, FCC, CircPortDV1}; }
    bool operator==(const Design&) const = default;
};

std::string Text(double value)
{
    return NumberToText(value).bytes();
}

const char* SystemName(int system)
{
    return system == 1 ? "InfiniteBaffle" : system == 2 ? "ClosedBox" : "VentedBox";
}

struct Input {
    std::string name;
    int system = 1;
    int boxAlignment = 1; // closed box: 1 designed from the volume, 2 from Qtc
    std::map<ControlNumber, std::string> typed;
};

void PrintTo(const Input& input, std::ostream* os)
{
    *os << input.name;
}

std::string InputName(const ::testing::TestParamInfo<Input>& info)
{
    return info.param.name;
}

class CalcTest : public ResponseWindowTest, public ::testing::WithParamInterface<Input> {
  protected:
    void SetUp() override
    {
        OpenDesign(GetParam().system);
        CBBoxAlin = GetParam().boxAlignment;
        for (const auto& [field, text] : GetParam().typed)
            Type(field, text);
    }

    // The texts the fields show before the calculation.
    static std::map<ControlNumber, std::string> Texts(std::initializer_list<ControlNumber> fields)
    {
        std::map<ControlNumber, std::string> texts;
        for (const ControlNumber n : fields)
            texts[n] = FieldText(n);
        return texts;
    }
};

// The field texts and design values before anything is typed, for the restore checks.
class RejectTest : public CalcTest {
  protected:
    void SetUp() override
    {
        OpenDesign(GetParam().system);
        CBBoxAlin = GetParam().boxAlignment;
        // A closed box designed from its Qtc takes its volume from the Qtc at every redraw: let
        // the design settle on the new alignment first.
        ValueDisp();
        ReDispResposeWnd();
        before_ = Design::Now();
        texts_ = Texts({235, 236, 254, 255, 256});
        if (GetParam().system != 1)
            texts_[221] = FieldText(221);
        for (const auto& [field, text] : GetParam().typed)
            Type(field, text);
    }

    void ExpectRestoredAfterTwoBeeps()
    {
        EXPECT_EQ(Design::Now(), before_);
        EXPECT_EQ(Beeps(), 2);
        EXPECT_EQ(Delays(), std::vector<std::uint32_t>{500});
        for (const auto& [field, text] : texts_)
            EXPECT_EQ(FieldText(field), text) << "field " << field;
    }

    Design before_{};
    std::map<ControlNumber, std::string> texts_;
};

using BoxRejectTest = RejectTest;
using FilterRejectTest = RejectTest;

TEST_P(BoxRejectTest, RestoresTheDesignAndBeepsTwiceHalfASecondApart)
{
    EXPECT_EQ(Hit(237), noErr);
    ExpectRestoredAfterTwoBeeps();
}

TEST_P(FilterRejectTest, RestoresTheComponentsAndBeepsTwiceHalfASecondApart)
{
    EXPECT_EQ(Hit(258), noErr);
    ExpectRestoredAfterTwoBeeps();
}

// Each peak field rejection for every system, and the box fields of the closed and vented box.
std::vector<Input> BoxRejections()
{
    const std::vector<std::pair<std::string, std::pair<ControlNumber, std::string>>> peak{
        {"PeakBoostBelowHalfDb", {235, "0.49"}}, {"PeakBoostAbove20Db", {235, "20.01"}},
        {"PeakBoostNaNText", {235, "nan"}},      {"PeakBoostInfText", {235, "inf"}},
        {"PeakBoostEmpty", {235, ""}},           {"PeakFrequencyZero", {236, "0"}},
        {"PeakFrequencyNegative", {236, "-40"}}, {"PeakFrequencyNoNumber", {236, "abc"}},
    };
    std::vector<Input> cases;
    for (const int system : {1, 2, 3})
        for (const auto& [what, typed] : peak)
            cases.push_back({std::string(SystemName(system)) + "_" + what, system, 1, {typed}});
    cases.push_back({"ClosedBox_VolumeZero", 2, 1, {{221, "0"}}});
    cases.push_back({"ClosedBox_VolumeNoNumber", 2, 1, {{221, "big"}}});
    cases.push_back({"ClosedBox_VolumeEmpty", 2, 1, {{221, ""}}});
    cases.push_back({"ClosedBox_QtcZero", 2, 2, {{223, "0"}}});
    cases.push_back({"ClosedBox_QtcNaNText", 2, 2, {{223, "NaN"}}});
    // One wrong field restores all four values of a vented box.
    cases.push_back({"VentedBox_VolumeZero", 3, 1, {{221, "0"}, {222, "30"}, {235, "4"}, {236, "35"}}});
    cases.push_back({"VentedBox_TuningZero", 3, 1, {{221, "60"}, {222, "0"}, {235, "4"}, {236, "35"}}});
    cases.push_back({"VentedBox_TuningEmpty", 3, 1, {{222, ""}}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shell, BoxRejectTest, ::testing::ValuesIn(BoxRejections()), InputName);

std::vector<Input> FilterRejections()
{
    const std::vector<std::pair<std::string, std::map<ControlNumber, std::string>>> inputs{
        {"CapacitorZero", {{254, "0"}}},
        {"CapacitorNegative", {{254, "-0.47"}}},
        {"CapacitorNaNText", {{254, "nan"}}},
        {"CapacitorEmpty", {{254, ""}}},
        {"R1Zero", {{255, "0"}, {256, "4000"}}},
        {"R1Infinite", {{255, "inf"}, {256, "4000"}}},
        {"R2EqualToR1", {{255, "1000"}, {256, "1000"}}},
        {"R2TwiceR1NoPeak", {{255, "1000"}, {256, "2000"}}},
        {"R2Empty", {{255, "1000"}, {256, ""}}},
        // The reference resistance underflows to 0, so the corner frequency is infinite.
        {"ResultNotFinite", {{255, "1e-200"}, {256, "1e-199"}}},
        // It overflows instead: the corner and the peak frequency come out 0.
        {"ReferenceResistanceOverflows", {{255, "1e200"}, {256, "1e201"}}},
    };
    std::vector<Input> cases;
    for (const int system : {1, 2, 3})
        for (const auto& [what, typed] : inputs)
            cases.push_back({std::string(SystemName(system)) + "_" + what, system, 1, typed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shell, FilterRejectTest, ::testing::ValuesIn(FilterRejections()), InputName);

using BoxAcceptTest = CalcTest;

// The limits of the peak boost are inclusive; a number in the exponent form the fields write
// reads back whole.
TEST_P(BoxAcceptTest, TakesTheTypedValuesAndShowsThemRounded)
{
    const double pdb = TextToNumber(PString(GetParam().typed.at(235)));
    EXPECT_EQ(Hit(237), noErr);

    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(PDB, pdb);
    EXPECT_EQ(FPK, 45);
    EXPECT_EQ(FieldText(235), Text(pdb));
    EXPECT_EQ(FieldText(236), " 45");
    EXPECT_EQ(FieldText(255), Text(std::rint(R1)));
    EXPECT_EQ(FieldText(256), Text(std::rint(R2)));
    if (GetParam().system == 2) {
        EXPECT_EQ(VB, 80);
        EXPECT_EQ(FieldText(221), " 80");
        EXPECT_EQ(FieldText(222), Text(std::rint(100 * FC) / 100));
        EXPECT_EQ(FieldText(223), Text(std::rint(1000 * QTC) / 1000));
    } else if (GetParam().system == 3) {
        EXPECT_EQ(VB1, 80);
        EXPECT_EQ(FB1, 35);
        EXPECT_EQ(FieldText(222), " 35");
    }
}

std::vector<Input> BoxAcceptances()
{
    std::vector<Input> cases;
    for (const int system : {1, 2, 3}) {
        for (const auto& [what, pdb] : std::vector<std::pair<std::string, std::string>>{
                 {"PeakBoostHalfDb", "0.5"}, {"PeakBoost20Db", "20"}, {"PeakBoostExponentForm", "6e0"}}) {
            Input input{std::string(SystemName(system)) + "_" + what, system, 1, {{235, pdb}, {236, "45"}}};
            if (system > 1)
                input.typed[221] = "80";
            if (system == 3)
                input.typed[222] = "35";
            cases.push_back(input);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shell, BoxAcceptTest, ::testing::ValuesIn(BoxAcceptances()), InputName);

class SystemCalcTest : public ResponseWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { OpenDesign(GetParam()); }
};

std::string SystemParamName(const ::testing::TestParamInfo<int>& info)
{
    return SystemName(info.param);
}

// With R2 = 4 R1 the section's Q is 1: the peak lies at sqrt 2 times the corner frequency and
// rises 20 log10(1 / sqrt 0.75) dB.
TEST_P(SystemCalcTest, FilterDesignFromComponentsWithQOne)
{
    const Design before = Design::Now();
    Type(254, "0.47");
    Type(255, "1000");
    Type(256, "4000");
    EXPECT_EQ(Hit(258), noErr);

    const double fcc = 1 / (2 * std::numbers::pi * 2000 * 0.47e-6) * 1.00005;
    EXPECT_EQ(Beeps(), 0);
    EXPECT_NEAR(QPK, 1, 1e-12);
    EXPECT_NEAR(FPK, fcc * std::sqrt(2.0), 0.005);
    EXPECT_NEAR(PDB, 20 * std::log10(1 / std::sqrt(0.75)), 0.005);
    EXPECT_EQ(FieldText(235), " 1.25");
    EXPECT_EQ(FieldText(255), " 1000");
    EXPECT_EQ(FieldText(256), " 4000");
    // The box stays as it was.
    EXPECT_EQ(VB, before.vb);
    EXPECT_EQ(VB1, before.vb1);
    EXPECT_EQ(FB1, before.fb1);
}

// Return or Enter calculates on the tab that is up: the box, then the filter from the box's own
// whole-ohm resistors, which gives the peak back.
TEST_P(SystemCalcTest, ReturnAndEnterCalculateTheSelectedTab)
{
    Type(235, "5");
    Type(236, "42");
    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Return), noErr);
    EXPECT_EQ(PDB, 5);
    EXPECT_EQ(FPK, 42);

    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Space), noErr);
    ASSERT_EQ(DesignTabID, 2);
    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Enter), noErr);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_NEAR(PDB, 5, 0.05);
    EXPECT_NEAR(FPK, 42, 0.5);
    EXPECT_EQ(FieldText(236), Text(FPK));
}

// The popups choose a value and recalculate at once.
TEST_P(SystemCalcTest, CapacitorPopupScalesTheResistors)
{
    const double r1 = R1;
    auto* popup = qobject_cast<QComboBox*>(Control(257));
    ASSERT_NE(popup, nullptr);
    popup->setCurrentIndex(6); // "2.2  uF"
    EXPECT_EQ(Hit(257), noErr);
    EXPECT_EQ(C1PopItem, 7);
    EXPECT_EQ(C1, 2.2);
    EXPECT_EQ(FieldText(254), " 2.2");
    EXPECT_NEAR(R1, r1 * 0.47 / 2.2, 1);
}

INSTANTIATE_TEST_SUITE_P(Shell, SystemCalcTest, ::testing::Values(1, 2, 3), SystemParamName);

TEST_F(ResponseWindowTest, QaAndQbPopupsRedesignTheBox)
{
    OpenDesign(2);
    auto* qa = qobject_cast<QComboBox*>(Control(224));
    ASSERT_NE(qa, nullptr);
    qa->setCurrentIndex(0);
    EXPECT_EQ(Hit(224), noErr);
    EXPECT_EQ(QaPopItem, 1);
    EXPECT_EQ(QA, 5);

    OpenDesign(3);
    auto* qb = qobject_cast<QComboBox*>(Control(225));
    ASSERT_NE(qb, nullptr);
    qb->setCurrentIndex(5);
    EXPECT_EQ(Hit(225), noErr);
    EXPECT_EQ(QbPopItem, 6);
    EXPECT_EQ(QL, 20);
    EXPECT_EQ(Beeps(), 0);
}

} // namespace
