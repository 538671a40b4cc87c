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

void PrintTo(const Design& d, std::ostream* os)
{
    *os << "PDB " << d.pdb << " FPK " << d.fpk << " VB " << d.vb << " FC " << d.fc << " QTC " << d.qtc
        << " VB1 " << d.vb1 << " FB1 " << d.fb1 << " C1 " << d.c1 << " R1 " << d.r1 << " R2 " << d.r2
        << " QPK " << d.qpk << " FCC " << d.fcc << " vent " << d.ventDiameter;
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

const std::vector<std::pair<std::string, std::string>> kHugeTexts{
    {"1e307", "1e307"}, {"1e308", "1e308"}, {"1e400", "1e400"}};

// Each peak field rejection for every system, and the box fields of the closed and vented box.
std::vector<Input> BoxRejections()
{
    const std::vector<std::pair<std::string, std::pair<ControlNumber, std::string>>> peak{
        {"PeakBoostBelowHalfDb", {235, "0.49"}},
        {"PeakBoostAbove20Db", {235, "20.01"}},
        {"PeakBoostNaNText", {235, "nan"}},
        {"PeakBoostInfText", {235, "inf"}},
        {"PeakBoostEmpty", {235, ""}},
        {"PeakFrequencyZero", {236, "0"}},
        {"PeakFrequencyNegative", {236, "-40"}},
        {"PeakFrequencyNoNumber", {236, "abc"}},
        // Shown and stored as 0.01 Hz, which is not the peak the filter would be designed for.
        {"PeakFrequencyBelowItsLastStep", {236, "0.004"}},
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
    // Shown as 0.01 Hz, but the vent sized for it has no finite diameter.
    cases.push_back({"VentedBox_TuningGivesNoFiniteVent", 3, 1, {{222, "1e-300"}}});
    // Values whose design or rounding would overflow, and one beyond every double.
    for (const auto& [huge, name] : kHugeTexts) {
        for (const int system : {1, 2, 3}) {
            cases.push_back(
                {std::string(SystemName(system)) + "_PeakBoost" + name, system, 1, {{235, huge}}});
            cases.push_back(
                {std::string(SystemName(system)) + "_PeakFrequency" + name, system, 1, {{236, huge}}});
        }
        cases.push_back({"ClosedBox_Volume" + name, 2, 1, {{221, huge}}});
        cases.push_back({"ClosedBox_Qtc" + name, 2, 2, {{223, huge}}});
        cases.push_back({"VentedBox_Volume" + name, 3, 1, {{221, huge}}});
        cases.push_back({"VentedBox_Tuning" + name, 3, 1, {{222, huge}}});
    }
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
        // A peak of about 30 dB, which no box "Calc." would take back.
        {"R2ThousandTimesR1", {{255, "100"}, {256, "100000"}}},
        // Passes as typed, but stored as whole ohms it is R1 = R2 = 1: no peak.
        {"R1BelowOneOhmRoundsToNoPeak", {{255, "0.4"}, {256, "1"}}},
        // Its rounding to 0.001 uF would overflow; the filter itself would be finite.
        {"CapacitorTooLargeToRound", {{254, "1e306"}}},
    };
    std::vector<Input> cases;
    for (const int system : {1, 2, 3}) {
        for (const auto& [what, typed] : inputs)
            cases.push_back({std::string(SystemName(system)) + "_" + what, system, 1, typed});
        for (const auto& [huge, name] : kHugeTexts)
            for (const ControlNumber field : {254, 255, 256})
                cases.push_back({std::string(SystemName(system)) + "_Field" + std::to_string(field) + name,
                                 system,
                                 1,
                                 {{field, huge}}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shell, FilterRejectTest, ::testing::ValuesIn(FilterRejections()), InputName);

struct Accept {
    std::string name;
    int system;
    std::string pdbText;
    double pdb;
    const char* shown;
    const char *r1, *r2; // the resistors for this peak at 45 Hz and 0.47 uF
};

void PrintTo(const Accept& accept, std::ostream* os)
{
    *os << accept.name;
}

class BoxAcceptTest : public ResponseWindowTest, public ::testing::WithParamInterface<Accept> {};

// The limits of the peak boost are inclusive; a number in the exponent form the fields write
// reads back whole. The resistors are the filter formulas worked by hand for 45 Hz and 0.47 uF;
// the closed box of 80 litres (test driver, Qa 10) has Fc = 50 sqrt(1 + 100/80) = 75 Hz and
// Qtc = 0.4 * 10 * 180 / (1.5 * 80 * 10 + 100 * 0.4) = 0.5806.
TEST_P(BoxAcceptTest, TakesTheTypedValuesAndShowsThemRounded)
{
    const Accept& a = GetParam();
    OpenDesign(a.system);
    Type(235, a.pdbText);
    Type(236, "45");
    if (a.system > 1)
        Type(221, "80");
    if (a.system == 3)
        Type(222, "35");
    EXPECT_EQ(Hit(237), noErr);

    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(PDB, a.pdb);
    EXPECT_EQ(FPK, 45);
    EXPECT_EQ(FieldText(235), a.shown);
    EXPECT_EQ(FieldText(236), " 45");
    EXPECT_EQ(FieldText(255), a.r1);
    EXPECT_EQ(FieldText(256), a.r2);
    if (a.system == 2) {
        EXPECT_EQ(VB, 80);
        EXPECT_EQ(FieldText(221), " 80");
        EXPECT_EQ(FieldText(222), " 75");
        EXPECT_EQ(FieldText(223), " 0.581");
    } else if (a.system == 3) {
        EXPECT_EQ(VB1, 80);
        EXPECT_EQ(FB1, 35);
        EXPECT_EQ(FieldText(221), " 80");
        EXPECT_EQ(FieldText(222), " 35");
    }
}

std::vector<Accept> BoxAcceptances()
{
    struct Peak {
        std::string what, text;
        double pdb;
        const char *r1, *r2, *shown;
    };
    const Peak peaks[] = {{"PeakBoostHalfDb", "0.5", 0.5, " 7586", " 22636", " 0.5"},
                          {"PeakBoost20Db", "20", 20, " 378", " 150691", " 20"},
                          {"PeakBoostExponentForm", "6e0", 6, " 2099", " 31175", " 6"}};
    std::vector<Accept> cases;
    for (const int system : {1, 2, 3})
        for (const Peak& p : peaks)
            cases.push_back(
                {std::string(SystemName(system)) + "_" + p.what, system, p.text, p.pdb, p.shown, p.r1, p.r2});
    return cases;
}

std::string AcceptName(const ::testing::TestParamInfo<Accept>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shell, BoxAcceptTest, ::testing::ValuesIn(BoxAcceptances()), AcceptName);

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
// whole-ohm resistors (2608 and 30138 ohms for 5 dB at 42 Hz), which gives the peak back:
// 42.005 Hz and 5.0006 dB by the formulas worked by hand.
TEST_P(SystemCalcTest, ReturnAndEnterCalculateTheSelectedTab)
{
    Type(235, "5");
    Type(236, "42");
    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Return), noErr);
    EXPECT_EQ(PDB, 5);
    EXPECT_EQ(FPK, 42);
    EXPECT_EQ(FieldText(255), " 2608");
    EXPECT_EQ(FieldText(256), " 30138");

    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Space), noErr);
    ASSERT_EQ(DesignTabID, 2);
    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::Enter), noErr);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(PDB, 5);
    EXPECT_EQ(FPK, 42);
    EXPECT_EQ(FieldText(235), " 5");
    EXPECT_EQ(FieldText(236), " 42");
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

// A Qa or Qb choice calculates the box from the fields: a field the calculation refuses takes the
// choice back with the design.
TEST_F(ResponseWindowTest, QaAndQbPopupsRefuseLikeTheBoxCalc)
{
    struct Case {
        int system;
        ControlNumber popup, field;
        std::int32_t* item;
        double* loss;
        double lossBefore;
    };
    for (const Case& c : {Case{2, 224, 221, &QaPopItem, &QA, 10}, Case{3, 225, 222, &QbPopItem, &QL, 7}}) {
        SCOPED_TRACE(c.popup);
        OpenDesign(c.system);
        const Design before = Design::Now();
        const std::string shown = FieldText(c.field);
        Type(c.field, "1e307");
        auto* popup = qobject_cast<QComboBox*>(Control(c.popup));
        ASSERT_NE(popup, nullptr);
        popup->setCurrentIndex(0);
        EXPECT_EQ(Hit(c.popup), noErr);
        EXPECT_EQ(Beeps(), 2);
        EXPECT_EQ(*c.item, 3);
        EXPECT_EQ(*c.loss, c.lossBefore);
        EXPECT_EQ(popup->currentIndex(), 2);
        EXPECT_EQ(Design::Now(), before);
        EXPECT_EQ(FieldText(c.field), shown);
        platform::test::reset();
    }
}

// R1 = 2 and R2 = 30 ohms make a 6 dB filter near 46 kHz with 0.47 uF; with 2.2 uF R1 would be
// 2 * 0.47 / 2.2 = 0.43 ohm, stored as 0: no filter, so the choice is refused.
TEST_F(ResponseWindowTest, CapacitorPopupRefusesResistorsBelowOneOhm)
{
    OpenDesign(1);
    Type(255, "2");
    Type(256, "30");
    ASSERT_EQ(Hit(258), noErr);
    ASSERT_EQ(Beeps(), 0);
    const Design before = Design::Now();
    auto* popup = qobject_cast<QComboBox*>(Control(257));
    ASSERT_NE(popup, nullptr);
    popup->setCurrentIndex(6); // "2.2  uF"
    EXPECT_EQ(Hit(257), noErr);
    EXPECT_EQ(Beeps(), 2);
    EXPECT_EQ(C1PopItem, 4);
    EXPECT_EQ(popup->currentIndex(), 3);
    EXPECT_EQ(Design::Now(), before);
    EXPECT_EQ(FieldText(254), " 0.47");
    EXPECT_EQ(FieldText(255), " 2");
    EXPECT_EQ(FieldText(256), " 30");
}

} // namespace
